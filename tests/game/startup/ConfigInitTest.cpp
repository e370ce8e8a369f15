// Start-up's table stage: the nine shipped tables load one per frame, lookups answer, and a
// defective table stops start-up with one clear error.
#include "tables/ConfigInit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"

namespace {

// The tests read the real assets, so the build has to define the source directory macro, and
// changing a shipped table can change the results here.
const std::filesystem::path kShipped = std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets";

// Puts one ConfigInit in a world rooted at the shipped assets and captures the log, so tests can
// compare messages as well as loaded records.
class ConfigInitTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        UseRoot(kShipped);
        engine::Log::SetQuiet(true);
        // Error lines go to errors and all other levels to infos. The listener is added before the
        // component is created, so lines logged during its creation are caught too.
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
        engine::World::BuildScope scope;
        config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        // One test points the root at a temporary folder; the shipped root is put back for
        // whatever runs next.
        UseRoot(kShipped);
        WorldTest::TearDown();
    }
    // Root and cache change together, since resources cached under the old root could otherwise
    // answer for the new one.
    static void UseRoot(const std::filesystem::path& root) {
        engine::Resources::SetRoot(root);
        ResourceManager::Single().Dispose();
    }
    // Loads everything and runs frames until the callback (at most 2 s).
    void LoadAll() {
        config->Init([this] { ++calls; });
        for (int i = 0; i < 120 && calls == 0; ++i) Frames(1);
        ASSERT_EQ(calls, 1) << (errors.empty() ? "" : errors.front());
    }

    ConfigInit* config = nullptr;
    int calls = 0;
    std::vector<std::string> errors, infos;
    int logId = 0;
};

TEST_F(ConfigInitTest, LoadsOneTablePerFrameThenCallsBackAfterATenthOfASecond) {
    EXPECT_EQ(ConfigInit::Instance, config);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    config->Init([this] { ++calls; });
    EXPECT_EQ(infos.front(), "开始加载配置文件");
    // Init returns with no table loaded, then each frame raises current by one, so the ninth frame
    // brings progress to 1 while inited is still false.
    EXPECT_EQ(config->current, 0) << "the calling frame has parsed the localisation; no table joins it";
    for (int frame = 1; frame <= 9; ++frame) {
        Frames(1);
        EXPECT_EQ(config->current, frame) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(config->progress, 1.0f);
    EXPECT_FLOAT_EQ(config->progress, 1.0f);
    EXPECT_FALSE(config->inited);
    Frames(5);  // 0.083 s
    EXPECT_EQ(calls, 0);
    // The callback is due 0.1 s after the last table, which is 6 frames. The test looks after 5
    // (0.083 s) and after 7 (0.117 s), so rounding at exactly 6 cannot matter.
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(config->inited);
    EXPECT_EQ(infos.back(), "配置表初始化完成！");
    EXPECT_TRUE(errors.empty());
    // Further frames must not repeat the callback.
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(ConfigInitTest, EveryShippedTableFillsItsRecords) {
    LoadAll();
    EXPECT_GT(config->GameConfig().fishMax, 0);
    // Exact counts: adding or removing a fish or customer row means updating them here, and the
    // fish count again in the reload test.
    EXPECT_EQ(config->FishConfigs().size(), 34u);
    EXPECT_EQ(config->CustomerConfigs().size(), 15u);
    EXPECT_GT(config->MaxKnifeLevel(), 0);
    EXPECT_GT(config->MaxRodLevel(), 0);
    EXPECT_GT(config->MaxHookLevel(), 0);
    EXPECT_GT(config->MaxHookMatLevel(), 0);
    EXPECT_FALSE(config->StarRewardConfig().empty());
    EXPECT_FALSE(config->propConfigs.empty());
    EXPECT_EQ(config->GetCustomerConfigDataList().size(), 15u);
    ASSERT_NE(config->GetKnifeConfigData(config->MaxKnifeLevel()), nullptr);
    EXPECT_TRUE(config->GetKnifeConfigData(config->MaxKnifeLevel())->IsMaxLevel());
    // Compares addresses: the lookup returns the stored record itself, not a copy.
    EXPECT_EQ(config->GetFishConfigData(config->FishConfigs().front().id), &config->FishConfigs().front());
}

TEST_F(ConfigInitTest, LookupMissesLogTheirMessage) {
    LoadAll();
    struct Case {
        // The lookups return pointers to different record types; const void* lets one signature
        // hold them all.
        std::function<const void*()> lookup;
        const char* message;
    };
    const Case cases[] = {
        {[&] { return config->GetFishConfigData(-1); }, "没有找到id为-1的鱼数据"},
        {[&] { return config->GetCustomerConfigDataBySort(999); }, "没有找到sortId为999的顾客数据"},
        {[&] { return config->GetKnifeConfigData(0); }, "没有找到等级为0的刀"},
        {[&] { return config->GetRodConfigData(0); }, "没有找到等级为0的鱼竿"},
        {[&] { return config->GetHookConfigData(0); }, "没有找到等级为0的鱼钩"},
        {[&] { return config->GetHookMatConfigData(0); }, "没有找到等级为0的鱼钩材质"},
        {[&] { return config->GetPropConfigData(7); }, "没有找到7的道具"},
    };
    for (const auto& c : cases) {
        // Cleared for each row so the whole list can be compared, which proves that a miss logs
        // one error and no more.
        errors.clear();
        EXPECT_EQ(c.lookup(), nullptr);
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
    }
}

TEST_F(ConfigInitTest, ASecondInitReloadsAndCallsTheNewCallback) {
    LoadAll();
    int second = 0;
    config->Init([&] { ++second; });
    // Thirty frames cover the nine table frames and the 0.1 s wait with room to spare.
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(calls, 1);
    // Still 34 and not 68, so a reload replaces the records instead of appending to them.
    EXPECT_EQ(config->FishConfigs().size(), 34u);
}

TEST_F(ConfigInitTest, ADefectiveTableStopsStartUpWithOneErrorNamingTableLineAndColumn) {
    // A writable array, because mkdtemp fills in the X characters in place.
    char pattern[] = "/tmp/kelpmoor-cfg-XXXXXX";
    const std::filesystem::path root = mkdtemp(pattern);
    std::filesystem::copy(kShipped / "csv", root / "csv");
    {
        // Appends one row to the copied table, with x as its third field. Binary mode keeps the
        // line ending exactly as written.
        std::ofstream out(root / "csv" / "RodConfig.txt", std::ios::app | std::ios::binary);
        out << "99,1,x,1.0,10,0\r\n";
    }
    UseRoot(root);
    std::string failed;
    config->Init([this] { ++calls; }, [&](const LocalisedMessage& error) { failed = error.written; });
    for (int i = 0; i < 60; ++i) Frames(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(config->inited);
    // RodConfig is the fifth table, so the count stays at the four loaded before it, even after 60
    // frames.
    EXPECT_EQ(config->current, 4);  // Config, FishConfig, CustomerConfig, KnifeConfig
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find((root / "csv/RodConfig.txt line ").string()), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(" column 3"), std::string::npos) << errors[0];
    // An empty string is found in any text, so the search below would prove nothing without this
    // check.
    ASSERT_FALSE(failed.empty());
    EXPECT_NE(errors[0].find(failed), std::string::npos) << failed;
    std::filesystem::remove_all(root);
}

TEST_F(ConfigInitTest, CatchingASpeciesAddsItsStarsOnceAndDebrisStaysOutOfTheBag) {
    LoadAll();
    GameData& data = GameData::Single();
    // GameData is shared by the whole process, so the record is reset here and again at the end.
    data.dataMap = DataMap{};
    const IFishConfig* fish = nullptr;
    const IFishConfig* debris = nullptr;
    for (const auto& f : config->FishConfigs()) {
        if (f.type == 1 && !fish) fish = &f;
        if (f.type == 3 && !debris) debris = &f;
    }
    ASSERT_TRUE(fish && debris);
    data.AddFish(fish->id);
    data.AddFish(fish->id);
    data.AddDebris(debris->id);
    // The fish was caught twice but its stars count once: with 2 stars for the fish and 1 for the
    // debris, the total is 3, not 5.
    EXPECT_EQ(data.AlbumStars(), fish->star + debris->star);
    EXPECT_EQ(data.Albums(), (std::vector<int>{fish->id, debris->id}));
    // Both catches of the fish are in the bag; the debris is only in the album.
    EXPECT_EQ(data.FishCount(), 2);

    errors.clear();
    data.AddFish(-5);
    EXPECT_EQ(errors, std::vector<std::string>{"没有找到id为-5的鱼数据"});
    EXPECT_EQ(data.AlbumStars(), fish->star + debris->star);
    data.dataMap = DataMap{};
}

}  // namespace
