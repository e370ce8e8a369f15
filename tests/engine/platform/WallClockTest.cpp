/*
 * Checks the conversion between local time text and epoch seconds, and the switch between the
 * system clock and a simulated one. The clock's mode is static state shared by the tests, so the
 * fixture goes back to system time after each one. Parsing and formatting depend on the process
 * time zone, which the fixture sets to UTC first so that the expected numbers hold on any machine.
 */
#include "engine/platform/WallClock.h"

#include "ScopedEnv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>

using engine::WallClock;

namespace {

// Pins the local time zone for the test; POSIX zone strings need no tz database.
class WallClockTest : public ::testing::Test {
protected:
    // tzset must follow the change of TZ, because the C library may go on using the zone it read
    // before.
    void UseZone(const char* zone) {
        env.Set("TZ", zone);
        ::tzset();
    }
    void SetUp() override { UseZone("UTC0"); }
    void TearDown() override { WallClock::UseSystemTime(); }

    // Destroyed after `env` has put TZ back, so the C library rereads it.
    struct ZoneReload {
        ~ZoneReload() { ::tzset(); }
    } zoneReload;
    // Must stay declared after zoneReload: members are destroyed in reverse order, so TZ is
    // restored first and reread second.
    ScopedEnv env;
};

double SystemNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

TEST_F(WallClockTest, ParsesWellFormedLocalTimes) {
    // -1 is a valid time, one second before the epoch, so failure needs its own value, nullopt.
    // 2147483648 is one more than a signed 32-bit integer holds.
    const std::pair<const char*, std::time_t> cases[] = {
        {"1970-01-01 00:00:00", 0},          {"1969-12-31 23:59:59", -1},         {"2000-02-29 00:00:00", 951782400},
        {"2024-02-29 12:34:56", 1709210096}, {"2024-12-31 23:59:59", 1735689599}, {"2038-01-19 03:14:08", 2147483648},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WallClock::ParseClock(text), expected) << text;
}

TEST_F(WallClockTest, ReadsTheTextInTheLocalZone) {
    // POSIX zone strings count hours west of UTC as positive, so CST-8 is eight hours ahead and
    // 08:00 local is 00:00 UTC.
    UseZone("CST-8");
    EXPECT_EQ(WallClock::ParseClock("2024-01-01 08:00:00"), 1704067200);
    EXPECT_EQ(WallClock::FormatClock(1704067200), "2024-01-01 08:00:00");
}

TEST_F(WallClockTest, RejectsMalformedText) {
    for (const char* text :
         {"", "2024-01-01", "2024-01-01 00:00", "2024-01-01T00:00:00", "2024/01/01 00:00:00", "2024-1-01 00:00:00",
          " 2024-01-01 00:00:00", "2024-01-01 00:00:00 ", "2024-01-01  0:00:00", "2024-01-01 00:00:0a",
          "+024-01-01 00:00:00", "2024-01-01 -1:00:00", "２０２４-01-01 00:00:00"}) {
        EXPECT_EQ(WallClock::ParseClock(text), std::nullopt) << "'" << text << "'";
    }
}

// The day is checked against its month and year: 1900 divides by 100 but not by 400, so it has no
// 29 February.
TEST_F(WallClockTest, RejectsFieldsOutOfRange) {
    for (const char* text : {"2024-00-10 00:00:00", "2024-13-10 00:00:00", "2024-01-00 00:00:00", "2024-01-32 00:00:00",
                             "2023-02-29 00:00:00", "1900-02-29 00:00:00", "2024-04-31 00:00:00", "2024-01-01 24:00:00",
                             "2024-01-01 00:60:00", "2024-01-01 00:00:60"}) {
        EXPECT_EQ(WallClock::ParseClock(text), std::nullopt) << text;
    }
}

TEST_F(WallClockTest, FormatIsTheInverseOfParse) {
    for (std::time_t t : {std::time_t{0}, std::time_t{1709210096}, std::time_t{4102444799}}) {
        EXPECT_EQ(WallClock::ParseClock(WallClock::FormatClock(t)), t) << t;
    }
}

TEST_F(WallClockTest, ASimulatedClockMovesOnlyByAdvance) {
    WallClock::SetSimulated(*WallClock::ParseClock("2024-03-01 23:59:59"));
    EXPECT_TRUE(WallClock::IsSimulated());
    EXPECT_EQ(WallClock::NowSeconds(), 1709337599);
    EXPECT_EQ(WallClock::NowSeconds(), 1709337599);

    // 0.25 is exact in binary, so the sum can be compared with EXPECT_EQ. The four steps cross
    // midnight into 2 March.
    for (int i = 0; i < 4; ++i) WallClock::Advance(0.25);
    EXPECT_EQ(WallClock::Now(), 1709337600.0);
    const std::tm local = WallClock::LocalTime();
    EXPECT_EQ(local.tm_mon + 1, 3);
    EXPECT_EQ(local.tm_mday, 2);
    EXPECT_EQ(local.tm_hour, 0);

    // A negative or NaN step leaves the clock where it is.
    WallClock::Advance(-5);
    WallClock::Advance(std::nan(""));
    EXPECT_EQ(WallClock::Now(), 1709337600.0);
}

TEST_F(WallClockTest, ManySmallFramesAddUpWithoutDrift) {
    WallClock::SetSimulated(1700000000);
    const int frames = 60 * 60 * 60;  // an hour at 60 frames per second
    // Doubles near 1.7e9 are about 2.4e-7 apart. Adding each frame straight to such a number could
    // lose up to half of that 216000 times, some 0.026 s, far beyond the tolerance.
    for (int i = 0; i < frames; ++i) WallClock::Advance(1.0 / 60);
    EXPECT_NEAR(WallClock::Now(), 1700000000.0 + 3600.0, 1e-6);
}

TEST_F(WallClockTest, SimulatedWithoutAStartStandsAtTheRealNow) {
    WallClock::SetSimulated(std::nullopt);
    const double start = WallClock::Now();
    EXPECT_NEAR(start, SystemNow(), 2.0);
    WallClock::Advance(10);
    EXPECT_EQ(WallClock::Now(), start + 10);
}

TEST_F(WallClockTest, RealModeFollowsTheSystemAndIgnoresAdvance) {
    // Starts from a simulated 1970 so that a clock still in that mode would fail the last check.
    WallClock::SetSimulated(0);
    WallClock::UseSystemTime();
    EXPECT_FALSE(WallClock::IsSimulated());
    WallClock::Advance(1e6);
    EXPECT_NEAR(WallClock::Now(), SystemNow(), 2.0);
}
