// The player record: its save format, the merge with a remote copy, the load-time checks and
// the operations the screens call.
#include "save/GameData.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/platform/Crypto.h"
#include "engine/platform/FileIO.h"
#include "game/data/SaveFixture.h"
#include "platform/DataCenter.h"
#include "services/EventKeys.h"

namespace {

// Drives the GameData singleton through loading, changing and saving a record in a per-test
// sandbox, then checks the accessors, the log and the bytes on disk. A test either stores a JSON
// record with StoreLocal or starts without one, calls LoadData for user "local", and reads the
// result. `data` refers to one process-wide object, so a record loaded earlier stays in it; tests
// that load repeatedly or read back their own save reset dataMap where a leftover could hide a
// failure. Refresh events are counted by a listener, which has to be registered before the calls
// it is meant to count.
class GameDataTest : public SaveFixture {
protected:
    GameData& data = GameData::Single();

    // Stores `json` as the local record of user "local".
    void StoreLocal(const std::string& json) { ASSERT_TRUE(DataCenter::SaveFileData("gamedata_local.dt", json, true)); }

    // The listener goes on adding to `refreshes` after this returns, so tests read the field and
    // not the returned value, which is only the count at registration.
    int CountRefreshes() {
        refreshes = 0;
        EventManager::Single().AddListener(
            EventKeys::refresh_money, EventManager::Listener(this, "count", [this](const std::any&) { ++refreshes; }));
        return refreshes;
    }
    int refreshes = 0;
};

TEST_F(GameDataTest, SavedFileIsBase64OfTheRecordEncryptedWithThePaddedKey) {
    data.LoadData("local", "");
    data.AddFish(11001);
    data.AddMeat(11002, 7);
    data.AddMoney(120);
    // Set right before the save because the record's timestamp is expected to be the moment of
    // saving.
    SetClock("2024-05-03 10:05:00");
    ASSERT_TRUE(data.SaveData());

    const auto stored = engine::FileIO::ReadFile(File("gamedata_local.dt"));
    ASSERT_TRUE(stored);
    const auto cipher = engine::Crypto::Base64Decode(*stored);
    ASSERT_TRUE(cipher) << "the file is not Base64";
    // AES with a 128-bit key needs exactly 16 bytes. The test spells out the five padding
    // characters itself, so a change in the game's padding shows up here instead of making
    // existing saves unreadable.
    const auto plain = engine::Crypto::AesEcbDecrypt(*cipher, std::string(KELPMOOR_SAVE_KEY) + "00000");
    ASSERT_TRUE(plain) << "the file does not decrypt with the key padded to 16 characters";
    const auto savedAt = *engine::WallClock::ParseClock("2024-05-03 10:05:00");
    // The whole text is compared, so key names and their order are fixed as they stand, "prefect"
    // and "starBoxs" included: a renamed key would read as missing in existing saves. The albums
    // list shows that AddFish records the species (11001) while AddMeat does not (11002).
    EXPECT_EQ(
        *plain,
        R"({"gameId":"kelpmoor","userId":"","openId":"local","timestamp":)" + std::to_string(savedAt) +
            R"(,"dayTime":"2024-05-03","bagMaxTime":"","bagCapacity":10,"baitTime":"","baitAds":0,"money":120,)"
            R"("bait":5,"maxDepth":0,"knifeLevel":1,"hookLevel":1,"rodLevel":1,"matLevel":1,"custId":1,"custHunger":0,)"
            R"("customerMaxIndex":1,"stars":0,"unscaledFishes":[{"id":11001,"value":0,"h":0}],)"
            R"("scaledFishes":[{"id":11002,"value":7,"h":0}],"prefect":[],"albums":[11001],"roles":[],"starBoxs":[]})");

    // With the held record emptied first, equal text can only have come from the file.
    GameData::Single().dataMap = DataMap{};
    data.LoadData("local", "");
    EXPECT_EQ(data.dataMap.ToJsonText(), *plain);
}

TEST_F(GameDataTest, FirstStartGivesANewRecordAndWritesNothingUntilSaved) {
    data.LoadData("local", "");
    EXPECT_EQ(data.dataPath, "gamedata_local.dt");
    EXPECT_EQ(data.MaxBagCapacity(), 10);
    EXPECT_EQ(data.Bait(), 5);
    // Four levels of 1 each.
    EXPECT_EQ(data.KnifeLevel() + data.HookLevel() + data.RodLevel() + data.MatLevel(), 4);
    EXPECT_EQ(data.CustId(), 1);
    EXPECT_EQ(data.CustMax(), 1);
    EXPECT_EQ(data.dataMap.dayTime, "2024-05-03");
    // The line says the data needs resetting. It belongs at info level, since a first start is no
    // error.
    EXPECT_TRUE(Logged(Infos(), "需要重置数据!!!"));
    EXPECT_TRUE(Errors().empty());
    EXPECT_FALSE(std::filesystem::exists(File("gamedata_local.dt")));
}

TEST_F(GameDataTest, UserIdCannotLeaveTheDataFolder) {
    data.LoadData("../x/y z", "");
    // Each dot, slash and space of the id becomes an underscore: "../x/y z" turns into "___x_y_z",
    // which follows the "gamedata_" prefix. Only the file name is altered; the record keeps the id
    // as given.
    EXPECT_EQ(data.dataPath, "gamedata____x_y_z.dt");
    EXPECT_EQ(data.dataMap.openId, "../x/y z");
    ASSERT_TRUE(data.SaveData());
    EXPECT_TRUE(std::filesystem::exists(File("gamedata____x_y_z.dt")));
}

TEST_F(GameDataTest, MergeKeepsTheLocalRecordOnlyWhenItIsStrictlyNewer) {
    struct Case {
        const char* name;
        int localStamp;     // -1: no local file
        int remoteStamp;    // -1: no remote text
        int expectedMoney;  // local records hold 1, remote ones 2
    };
    // The tie is the case to watch: with both stamps at 15 the remote record wins, so money is 2.
    const Case cases[] = {
        {"local newer", 20, 10, 1}, {"remote newer", 10, 20, 2}, {"same stamp", 15, 15, 2},
        {"local only", 10, -1, 1},  {"remote only", -1, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(File("gamedata_local.dt"));
        GameData::Single().dataMap = DataMap{};
        if (c.localStamp >= 0) StoreLocal(R"({"timestamp":)" + std::to_string(c.localStamp) + R"(,"money":1})");
        const std::string remote =
            c.remoteStamp >= 0 ? R"({"timestamp":)" + std::to_string(c.remoteStamp) + R"(,"money":2})" : "";
        data.LoadData("local", remote);
        EXPECT_EQ(data.Money(), c.expectedMoney);
        // Neither stored text holds these two ids, so LoadData has to fill them in whichever side
        // wins.
        EXPECT_EQ(data.dataMap.openId, "local");
        EXPECT_EQ(data.dataMap.gameId, "kelpmoor");
    }
}

// Numbers below 100 in the bag and the meat list move up by 11000: 5 becomes 11005 and 99 becomes
// 11099, while 100 is already outside the range and stays. Albums and prefect keep their small
// numbers, so code comparing them with bag ids must allow for that.
TEST_F(GameDataTest, OldSpeciesNumbersInBagAndMeatAreMoved) {
    StoreLocal(R"({"unscaledFishes":[{"id":5,"value":0,"h":3},{"id":100,"value":0,"h":0}],)"
               R"("scaledFishes":[{"id":99,"value":4,"h":0}],"albums":[5],"prefect":[7]})");
    data.LoadData("local", "");
    ASSERT_EQ(data.FishCount(), 2);
    EXPECT_EQ(data.FishDatas()[0].id, 11005);
    EXPECT_EQ(data.FishDatas()[0].h, 3);
    EXPECT_EQ(data.FishDatas()[1].id, 100);
    EXPECT_EQ(data.FishMeats()[0].id, 11099);
    EXPECT_EQ(data.Albums(), std::vector<int>{5});
    EXPECT_EQ(data.Prefect(), std::vector<int>{7});
}

TEST_F(GameDataTest, MissingKeysTakeNewRecordValuesAndUnknownKeysAreIgnored) {
    StoreLocal(R"({"money":42,"futureField":{"x":1},"knifeLevel":3})");
    data.LoadData("local", "");
    // An unknown key must not count as damage, or a record carrying extra fields would be set
    // aside.
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(data.Money(), 42);
    EXPECT_EQ(data.KnifeLevel(), 3);
    EXPECT_EQ(data.HookLevel(), 1);
    EXPECT_EQ(data.MaxBagCapacity(), 10);
    EXPECT_EQ(data.CustMax(), 1);
}

TEST_F(GameDataTest, DailyResetAndUnlimitedBait) {
    struct Case {
        const char* name;
        const char* dayTime;
        const char* baitTime;
        int bait;
        int expectedBait;
        bool unlimited;
    };
    // A new day raises bait to at least 5, so 3 becomes 5 but 9 is kept. Free bait holds only
    // while baitTime is today and the stored day is today too: in the fifth case the reset comes
    // first, clears today's grant and tops 0 up to 5.
    const Case cases[] = {
        {"new day tops 3 up to 5", "2024-05-02", "", 3, 5, false},
        {"new day keeps 9", "2024-05-02", "", 9, 9, false},
        {"same day keeps 3", "2024-05-03", "", 3, 3, false},
        {"free bait granted today", "2024-05-03", "2024-05-03", 0, 0, true},
        {"free bait granted after midnight of an old run", "2024-05-02", "2024-05-03", 0, 5, false},
        {"free bait of an earlier day", "2024-05-03", "2024-05-02", 1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::Single().dataMap = DataMap{};
        StoreLocal(
            fmt::format(R"({{"dayTime":"{}","baitTime":"{}","bait":{},"baitAds":2}})", c.dayTime, c.baitTime, c.bait));
        data.LoadData("local", "");
        EXPECT_EQ(data.Bait(), c.expectedBait);
        EXPECT_EQ(data.IsBaitUnlimited(), c.unlimited);
        EXPECT_EQ(data.dataMap.dayTime, "2024-05-03");
        const bool newDay = std::string(c.dayTime) != "2024-05-03";
        // The stored record holds 2 watched ads; only a change of day sets them back to 0.
        EXPECT_EQ(data.BaitAds(), newDay ? 0 : 2);
        if (newDay) {
            EXPECT_EQ(data.dataMap.baitTime, "");
        }
    }
}

TEST_F(GameDataTest, ADoubledBagOfBaseSizeBecomesTwenty) {
    StoreLocal(R"({"bagMaxTime":"2024-01-01","bagCapacity":10})");
    data.LoadData("local", "");
    EXPECT_TRUE(data.IsBagDouble());
    EXPECT_EQ(data.MaxBagCapacity(), 20);

    // Only the base size of 10 is raised on load. A stored 30 is neither doubled nor cut back to
    // 20.
    StoreLocal(R"({"bagMaxTime":"2024-01-01","bagCapacity":30})");
    data.LoadData("local", "");
    EXPECT_EQ(data.MaxBagCapacity(), 30);
}

TEST_F(GameDataTest, AddMoneyStaysWithinItsRangeAndRaisesOnlyOnChange) {
    struct Case {
        int start;
        int count;
        int expected;
        int events;
    };
    const int max = std::numeric_limits<int>::max();
    // The result is held between 0 and the largest int, so max - 5 plus 100 must not wrap round.
    // The event follows the count and not the result: adding 0 raises nothing, while max + max and
    // 0 + min raise one although the clamped value stays the same.
    const Case cases[] = {
        {30, 0, 30, 0},         {30, 20, 50, 1},    {30, -50, 0, 1},
        {max - 5, 100, max, 1}, {max, max, max, 1}, {0, std::numeric_limits<int>::min(), 0, 1},
    };
    data.LoadData("local", "");
    CountRefreshes();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " + " << c.count);
        // Written straight to the field, so setting up a case raises no event of its own.
        data.dataMap.money = c.start;
        refreshes = 0;
        data.AddMoney(c.count);
        EXPECT_EQ(data.Money(), c.expected);
        EXPECT_EQ(refreshes, c.events);
    }
}

TEST_F(GameDataTest, EachDisplayedCountChangeRaisesRefresh) {
    data.LoadData("local", "");
    CountRefreshes();
    data.AddFish(11001);
    data.RemoveFish(data.FishDatas().front());
    data.AddFish(11001);
    data.ClearFish();
    data.AddMeat(11001, 3);
    data.RemoveMeat(data.FishMeats().front());
    // The meat list is already empty here, yet the call still raises its event; the total of 10
    // below depends on it.
    data.ClearMeat();
    data.AddBagCapacity();
    data.SetBait(7);
    data.SetBaitTime();
    EXPECT_EQ(refreshes, 10);
    EXPECT_EQ(data.MaxBagCapacity(), 20);
    EXPECT_EQ(data.Bait(), 5);
    EXPECT_TRUE(data.IsBaitUnlimited());

    data.AddDebris(31001);
    // The depth is a record mark: 12 is kept when 4 follows. Neither this nor the debris raises a
    // refresh.
    data.SetMaxDepth(12);
    data.SetMaxDepth(4);
    EXPECT_EQ(refreshes, 10);
    EXPECT_EQ(data.MaxDepth(), 12);
    EXPECT_EQ(data.FishCount(), 0);
}

TEST_F(GameDataTest, RemoveFishTakesThatEntryNotAnEqualOne) {
    data.LoadData("local", "");
    data.AddFish(11001);
    data.AddFish(11001);
    data.FishDatas()[1].h = 9;
    // Both entries have the same species, so h = 9 marks the second. Removal by matching id would
    // take the first and leave the 9 behind. The argument refers into the list itself and must not
    // be used after the call.
    data.RemoveFish(data.FishDatas()[1]);
    ASSERT_EQ(data.FishCount(), 1);
    EXPECT_EQ(data.FishDatas()[0].h, 0);
}

TEST_F(GameDataTest, EachSaveAlsoWritesThePreferences) {
    data.LoadData("local", "");
    DataCenter::SetInt("TouristKey", 4);
    ASSERT_TRUE(data.SaveData());
    // The value lives in the preferences and not in the record, so a SaveData that wrote only the
    // record file would leave the key out of prefs.json.
    const auto prefs = engine::FileIO::ReadFile(File("prefs.json"));
    ASSERT_TRUE(prefs);
    EXPECT_NE(prefs->find("TouristKey"), std::string::npos);
}

}  // namespace
