#pragma once
// The one wall clock the game reads for dates and time stamps. Frame timing lives in
// engine::Time; this clock is calendar time, which headless runs simulate so that a
// scripted day always starts at the same moment and moves with the game's frames.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class WallClock {
public:
    /// Seconds since 1970-01-01 00:00:00 UTC, with fractions.
    static double Now();
    /// Now() with the fraction dropped (time stamps of saves).
    static std::int64_t NowSeconds();
    /// Now() broken down in the local time zone.
    static std::tm LocalTime();

    /// Simulated mode: the clock stands at `start` (the system's now when nullopt) and moves
    /// only by Advance. The headless runner calls this once at start-up.
    static void SetSimulated(std::optional<std::time_t> start);
    /// Back to the system's clock (tests that simulated).
    static void UseSystemTime();
    static bool IsSimulated();
    /// Moves a simulated clock on by `seconds` (the unscaled frame time); negative or
    /// non-finite values and real mode leave it unchanged.
    static void Advance(double seconds);

    /// Local time "YYYY-MM-DD HH:MM:SS" (exactly that shape, fields in range: month 1-12, day
    /// within the month, hour 0-23, minute and second 0-59) → seconds since the epoch.
    /// Anything else is nullopt.
    static std::optional<std::time_t> ParseClock(std::string_view text);
    /// The inverse of ParseClock: `time` as local "YYYY-MM-DD HH:MM:SS".
    static std::string FormatClock(std::time_t time);
};

}  // namespace engine
