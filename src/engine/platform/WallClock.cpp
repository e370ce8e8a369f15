/*
 * Serves calendar time either from the system clock or from a simulated start plus the seconds
 * advanced since. Now() picks the source from the one shared State, and NowSeconds and LocalTime
 * build on Now(), so they follow the same mode. ParseClock and FormatClock convert in the local
 * time zone whichever mode is on.
 */
#include "engine/platform/WallClock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace engine {
namespace {

// The default values mean real time, so assigning an empty Simulation leaves simulated mode.
struct Simulation {
    bool active = false;
    std::time_t start = 0;
    // Kept apart from `start` so that many small frame steps do not lose precision
    // against a large epoch value.
    double elapsed = 0;
};

Simulation& State() {
    static Simulation state;
    return state;
}

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// `month` must be 1 to 12, as it indexes the table.
int DaysIn(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Reads `width` digits at `pos`; -1 when any of them is not a digit.
int Digits(std::string_view text, size_t pos, size_t width) {
    int value = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

double WallClock::Now() {
    const auto& s = State();
    return s.active ? static_cast<double>(s.start) + s.elapsed : SystemNow();
}

// floor keeps times before 1970 in the right second: -0.5 becomes -1, where a bare cast would give
// 0.
std::int64_t WallClock::NowSeconds() { return static_cast<std::int64_t>(std::floor(Now())); }

std::tm WallClock::LocalTime() {
    const auto now = static_cast<std::time_t>(NowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

void WallClock::SetSimulated(std::optional<std::time_t> start) {
    // Replaces the whole state, so a repeated call also drops the time advanced so far.
    State() = {
        .active = true, .start = start.value_or(static_cast<std::time_t>(std::floor(SystemNow()))), .elapsed = 0};
}

void WallClock::UseSystemTime() { State() = {}; }

bool WallClock::IsSimulated() { return State().active; }

void WallClock::Advance(double seconds) {
    auto& s = State();
    // A single NaN or infinity added to `elapsed` would stay in it for good.
    if (s.active && std::isfinite(seconds) && seconds > 0) s.elapsed += seconds;
}

std::optional<std::time_t> WallClock::ParseClock(std::string_view text) {
    // 0123456789012345678
    // YYYY-MM-DD HH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // The length check above keeps these reads inside the text. A field with a non-digit becomes
    // -1, which the range checks reject.
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The month is checked before DaysIn uses it. 2023-02-29 fails against 28 days, while
    // 2024-02-29 passes against 29.
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > DaysIn(year, month) || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    std::tm local{};
    // tm counts years from 1900 and months from 0, so 2024-03 is stored as 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the time zone decide whether summer time applies
    const std::time_t result = std::mktime(&local);
    // -1 is both mktime's failure and a real second (1969-12-31 23:59:59 UTC).
    if (result == static_cast<std::time_t>(-1) && FormatClock(result) != text) return std::nullopt;
    return result;
}

std::string WallClock::FormatClock(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace engine
