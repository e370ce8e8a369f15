#pragma once
// What a simulated player reached, day by day, and the three ways to read it: a table for
// the terminal, a CSV for a spreadsheet, a PNG plot of money and levels over time.
#include <filesystem>
#include <string>
#include <vector>

struct SimDay {
    int seed = 0;
    int day = 0;    ///< 1-based
    int money = 0;  ///< at the end of the day
    int knife = 1, rod = 1, hook = 1, mat = 1;
    int customers = 1;   ///< highest customer unlocked
    int stars = 0;       ///< album stars
    int casts = 0;       ///< casts since the first day
    double quality = 0;  ///< average quality of the meat made so far (0 before any)
    int earned = 0;      ///< money earned from customers since the first day
};

/// Aligned columns, one row per day (the mean over seeds when several ran).
std::string ProgressionTable(const std::vector<SimDay>& days);
/// One row per seed and day, with a header.
std::string ProgressionCsv(const std::vector<SimDay>& days);
/// Money (left axis) and the four equipment levels (right axis) over the days, averaged over
/// seeds. False with `error` when cairo cannot write the file.
bool ProgressionPlot(const std::vector<SimDay>& days, const std::filesystem::path& png, std::string& error);
