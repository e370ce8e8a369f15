#pragma once
// A text that must read in the player's language even when the localisation table cannot be
// read: start-up's own words, carried in both languages the game ships, the way the table
// reasons carry theirs.
#include <string>

struct OwnText {
    /// The table's row for the text.
    const char* key = nullptr;
    /// The table's English column.
    const char* english = "";
    /// The game's own words, the table's first column.
    const char* chinese = "";
};

/// LocalisedOr(text.key, text.chinese, text.english).
std::string Localised(const OwnText& text);
