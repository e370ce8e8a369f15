// Bait recovery: the catch-up over the time away, the one-second countdown, the hand-off to the
// preferences, and leave times that cannot be trusted.
#include <gtest/gtest.h>

#include <ctime>

#include "economy/BaitRecover.h"
#include "game/economy/EconomyFixture.h"
#include "platform/DataCenter.h"

// Exercises the catch-up and the running countdown of BaitRecover against preferences written by
// hand. LeftAgo stores a leave time and a remaining countdown, Start then builds the component and
// runs one frame, and the tests read the record, the component and the node tree. LeftAgo must
// come before Start, because the catch-up is over when Start returns. Destroying the node writes
// the same two keys.
class BaitRecoverTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // A test that skips LeftAgo must find no stored countdown, or the fresh 1800 seconds it
        // expects could be another test's remainder.
        DataCenter::DeleteKey(BaitRecover::baitNowCountKey);
        DataCenter::DeleteKey(BaitRecover::baitRecoverKey);
    }
    /// The game was left `away` seconds ago with `left` seconds on the countdown.
    static void LeftAgo(long long away, int left) {
        DataCenter::SetInt(BaitRecover::baitNowCountKey, left);
        const auto now = static_cast<std::time_t>(engine::WallClock::NowSeconds());
        DataCenter::SetString(BaitRecover::baitRecoverKey, engine::WallClock::FormatClock(now - away));
    }
    /// The countdown as the main screen carries it, started.
    BaitRecover& Start(int bait) {
        Data().dataMap.bait = bait;
        BaitRecover* recover = nullptr;
        {
            engine::World::BuildScope scope;
            engine::Node& pill = world.CreateNode("bait");
            engine::Node& group = pill.CreateChild("recover");
            auto& label = group.CreateChild("tRecover").AddComponent<engine::Text>();
            recover = &pill.AddComponent<BaitRecover>();
            recover->tRecover = RefTo(label);
        }
        Frames(1);
        return *recover;
    }
    bool CountdownShown() const { return Active("bait/recover"); }
};

TEST_F(BaitRecoverTest, CatchesUpOnTheTimeAway) {
    struct Case {
        const char* name;
        int bait;
        long long away;
        int left;
        int baitAfter;
        bool recovering;
        int timeCount;
    };
    // Whole periods of 1800 s each give one bait and the rest comes off the stored countdown,
    // which stops at 1. So 1900 s is one bait and 300 - 100 = 200, while 500 s is no bait and 300
    // - 500 ends at 1. Reaching five leaves the stored value as it was: 4000 s holds two periods,
    // 3 + 2 = 5, and 600 stays.
    const Case cases[] = {
        {"two bait in 4000 s reach the ceiling", 3, 4000, 600, 5, false, 600},
        {"one bait in 2000 s reaches the ceiling", 4, 2000, 100, 5, false, 100},
        {"500 s of 300 left: the next tick gives one", 2, 500, 300, 2, true, 1},
        {"1900 s with 300 left: one bait, 200 to go", 1, 1900, 300, 2, true, 200},
        {"away 2 s changes nothing", 2, 2, 300, 2, true, 300},
        {"a clock set back changes nothing", 2, -5000, 300, 2, true, 300},
        {"a full stock is left alone", 5, 9000, 300, 5, false, 1800},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LeftAgo(c.away, c.left);
        BaitRecover& recover = Start(c.bait);
        EXPECT_EQ(Data().Bait(), c.baitAfter);
        EXPECT_EQ(recover.needRecover, c.recovering);
        EXPECT_EQ(CountdownShown(), c.recovering);
        EXPECT_EQ(recover.timeCount, c.timeCount);
        // The next case builds a node of the same name, and CountdownShown finds it by path, so
        // the old one has to go first.
        world.Destroy(recover.GetNode());
        Frames(1);
    }
}

TEST_F(BaitRecoverTest, AnUnreadableLeaveTimeSkipsTheCatchUpAndADamagedCountIsKeptInRange) {
    DataCenter::SetString(BaitRecover::baitRecoverKey, "yesterday-ish");
    DataCenter::SetInt(BaitRecover::baitNowCountKey, -40);
    BaitRecover& recover = Start(2);
    EXPECT_EQ(Data().Bait(), 2);
    EXPECT_EQ(recover.timeCount, 1) << "never a negative countdown";
    EXPECT_TRUE(Logged("yesterday-ish"));
}

TEST_F(BaitRecoverTest, TheCountdownDeliversABaitAndStopsAtFive) {
    BaitRecover& recover = Start(4);
    ASSERT_TRUE(recover.needRecover);
    EXPECT_EQ(recover.timeCount, 1800);
    recover.timeCount = 2;
    // At 60 frames a second this is just over one tick, 2 to 1; the 60 frames after it bring the
    // last tick and the bait.
    Frames(61);
    EXPECT_EQ(TextAt("bait/recover/tRecover"), "00分01秒");
    Frames(60);
    EXPECT_EQ(Data().Bait(), 5);
    EXPECT_FALSE(CountdownShown());
    EXPECT_EQ(Saved().bait, 5) << "the returned bait is saved";

    // Dropping below five starts a full period again, not the remainder of the last one.
    Data().SetBait(4);  // the next cast
    Frames(1);
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(TextAt("bait/recover/tRecover"), "30分00秒");
}

TEST_F(BaitRecoverTest, UnlimitedBaitNeedsNoCountdown) {
    Data().SetBaitTime();
    // A stock of -3 is far below five, so only the unlimited day can be what keeps the countdown
    // off.
    BaitRecover& recover = Start(-3);
    EXPECT_FALSE(recover.needRecover);
    EXPECT_FALSE(CountdownShown());
}

TEST_F(BaitRecoverTest, LeavingHandsTheCountdownToThePreferences) {
    BaitRecover& recover = Start(2);
    recover.timeCount = 777;
    world.Destroy(recover.GetNode());
    Frames(1);
    EXPECT_EQ(DataCenter::GetInt(BaitRecover::baitNowCountKey, 0), 777);
    const auto now = static_cast<std::time_t>(engine::WallClock::NowSeconds());
    // The leave time is stored in the text form that LeftAgo writes, so the next start can read it
    // back.
    EXPECT_EQ(DataCenter::GetString(BaitRecover::baitRecoverKey, ""), engine::WallClock::FormatClock(now));
}

TEST(BaitRecoverFormat, MinutesAndSecondsInTwoDigits) {
    for (const auto& [seconds, text] :
         {std::pair{61, "01分01秒"}, std::pair{1800, "30分00秒"}, std::pair{9, "00分09秒"}})
        EXPECT_EQ(BaitRecover::FormatCountdown(seconds), text);
}
