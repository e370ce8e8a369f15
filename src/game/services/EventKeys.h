#pragma once
// The keys of the game's events.

class EventKeys {
public:
    /// A count that a display shows changed (money, bait, bag, meat). No argument.
    static constexpr const char* refresh_money = "refresh_money";
};
