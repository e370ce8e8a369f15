#pragma once
// The game-wide enumerations of the configuration tables. GameConfig holds no data.

class GameConfig {
public:
    /// Which stock a currency display shows.
    enum class MoneyType { FishMeatCount = 0, FishCount = 1, Money = 2, Bait = 3 };
    /// The `type` column of FishConfig.
    enum class FishType { Fish = 1, Other = 2, Debris = 3 };
    /// Prop ids; the keys of star rewards.
    enum class PropType { Money = 101, Bait = 102 };
};
