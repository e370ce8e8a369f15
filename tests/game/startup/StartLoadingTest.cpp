// The default start-up chain, from the loading scene to the main scene.
#include "startup/StartLoading.h"

#include <gtest/gtest.h>

#include "FreshInstall.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/WallClock.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"

namespace {

// One progress report from StartLoading: the bar's value, the seconds passed with it and the stage
// label that follows. The defaulted comparison matches floats exactly, so an expected value has to
// be the very float that was reported.
struct Shown {
    float value;
    float seconds;
    std::string label;
    bool operator==(const Shown&) const = default;
};

class StartLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The stage labels as a Chinese device shows them.
        engine::SystemInfo::SetLanguageOverride(engine::SystemLanguage::ChineseSimplified);
        install.sandbox.OpenPreferences();  // no language stored by an earlier test
        world.RegisterScene("Loading", [this](engine::Scene& scene) {
            scene.CreateRoot("LocalInit").AddComponent<LocalInit>();
            scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
            scene.CreateRoot("GameStatus").AddComponent<GameStatus>();
            auto& loading = scene.CreateRoot("StartLoading").AddComponent<StartLoading>();
            loading.showProgress = [this](float v, float s) { shown.push_back({v, s, ""}); };
            // The label lands in the newest record, so a label has to come after its progress
            // call; with no record yet, back() would be undefined.
            loading.showLabel = [this](const std::string& text) { shown.back().label = text; };
        });
        world.RegisterScene(StartLoading::MainScene, [](engine::Scene&) {});
        world.LoadScene(0);
    }
    // The override is static and would otherwise carry over into later tests of the process.
    void TearDown() override { engine::SystemInfo::SetLanguageOverride(std::nullopt); }

    // Members are destroyed in reverse order, so the installed folder outlives the world.
    FreshInstall install{std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets"};
    engine::World world;
    std::vector<Shown> shown;
};

TEST_F(StartLoadingTest, TheDefaultChainEndsInTheMainSceneWithTheLocalRecord) {
    int frames = 0;
    // At 60 steps a second, 300 frames are 5 s; the cap turns a stalled chain into a failed
    // assertion instead of an endless loop.
    while (world.ActiveScene()->Name() != StartLoading::MainScene && frames < 300) {
        world.Step(1.0f / 60.0f);
        ++frames;
    }
    ASSERT_EQ(world.ActiveScene()->Name(), StartLoading::MainScene);
    EXPECT_EQ(shown, (std::vector<Shown>{{0.1f, 0, "加载本地化.."},
                                         {0.2f, 0.2f, "加载配置文件.."},
                                         {0.4f, 0.2f, "正在登录.."},
                                         {1.0f, 0.2f, "加载完成，进入游戏.."}}));
    // A table in each of the first nine frames, 0.1 s to the callback, 0.3 s to the switch.
    EXPECT_GE(frames, 8 + 6 + 18);
    // The parts add up to 32 frames at 1/60 s, with 6 for 0.1 s and 18 for 0.3 s. Three more are
    // allowed, so 35 still passes and 36 fails.
    EXPECT_LE(frames, 8 + 6 + 18 + 3);

    EXPECT_EQ(GameData::Single().dataPath, "gamedata_local.dt");
    EXPECT_EQ(GameData::Single().dataMap.openId, "local");
    ASSERT_NE(ConfigInit::Instance, nullptr);
    EXPECT_TRUE(ConfigInit::Instance->inited);
    EXPECT_NE(LocalInit::Instance, nullptr);
    EXPECT_NE(GameStatus::Instance, nullptr);
    // The scene switch removed the loader's own root, while the instances checked above are still
    // set.
    EXPECT_EQ(world.FindPath("StartLoading"), nullptr);
    // The record's path is set, but reaching the main scene has not written the file.
    EXPECT_FALSE(std::filesystem::exists(install.folder / "gamedata_local.dt"));
}

}  // namespace
