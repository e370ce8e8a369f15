#pragma once
// Checks the shipped tables the way the game reads them, and a few rules of balance the parsers
// cannot see alone (levels without gaps, prices that rise, depths some rod reaches, star boxes
// the album can open). Every defect is reported, not only the first.
#include <filesystem>
#include <string>
#include <vector>

struct TableDefect {
    std::string file;  ///< path as given to CheckTables, joined with the table's file name
    int line = 0;      ///< 1-based; 0 when the defect is the whole file
    int column = 0;    ///< 1-based; 0 when the defect is the whole line or file
    std::string reason;

    /// "file:line:column: reason" (line and column left out when 0).
    std::string Text() const;
};

/// `root` holds csv/<Table>.txt and localization/language.txt, as the assets folder does.
std::vector<TableDefect> CheckTables(const std::filesystem::path& root);

/// The assets folder for `dir`: `dir` itself, or its parent when `dir` is the csv/ folder the
/// tables sit in (what a designer tends to type).
std::filesystem::path TablesRoot(const std::filesystem::path& dir);

/// The nine table names in the order the game loads them.
const std::vector<std::string>& TableNames();
