// The real loading scene: what its bar and label show frame by frame on a fresh install, the
// services it leaves behind for the main scene, and its retry dialog on the tips layer.
#include "game/startup/FreshInstall.h"
#include "scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "startup/StartLoading.h"
#include "tables/ConfigInit.h"
#include "ui/Tips.h"

namespace {

struct Seen {
    float bar;
    std::string label;
};

class LoadingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The loading texts as a Chinese device shows them.
        engine::SystemInfo::SetLanguageOverride(engine::SystemLanguage::ChineseSimplified);
        world.RegisterScene(LoadingSceneName, BuildLoadingScene);
        world.RegisterScene(StartLoading::MainScene, [](engine::Scene& s) { s.CreateRoot("MainMarker"); });
        world.LoadScene(0);
    }
    void TearDown() override { engine::SystemInfo::SetLanguageOverride(std::nullopt); }
    // Steps one frame and notes what the loading screen shows after it; false once it is gone.
    bool Frame() {
        world.Step(1.0f / 60);
        engine::Node* bar = world.FindPath("StartLoading/progressSlider");
        engine::Node* label = world.FindPath("StartLoading/progressTxt");
        if (!bar || !label) return false;
        seen.push_back({bar->GetComponent<engine::Slider>()->Value(), label->GetComponent<engine::Text>()->GetText()});
        return true;
    }

    FreshInstall install{KELPMOOR_ASSETS_DIR};
    engine::World world;
    std::vector<Seen> seen;
};

TEST_F(LoadingSceneTest, AFreshInstallShowsEachStageThenEntersTheMainScene) {
    for (int i = 0; i < 120 && Frame(); ++i) {}
    ASSERT_EQ(world.ActiveScene()->Name(), StartLoading::MainScene);
    ASSERT_FALSE(seen.empty());

    // Localisation ends within its own call: the first frame already shows the tables stage,
    // its tween just under way from 0.1.
    EXPECT_EQ(seen.front().label, "加载配置文件..");
    EXPECT_GT(seen.front().bar, 0.1f);
    EXPECT_LT(seen.front().bar, 0.2f);

    // The bar only grows; the login stage passes within one call, so the label goes straight
    // from the tables to entering the game.
    std::vector<std::string> labels;
    float reachedInTables = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_GE(seen[i].bar, seen[i - 1].bar) << "frame " << i;
        }
        if (labels.empty() || labels.back() != seen[i].label) labels.push_back(seen[i].label);
        if (seen[i].label == "加载配置文件..") reachedInTables = seen[i].bar;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"加载配置文件..", "加载完成，进入游戏.."}));
    // The tables take longer than the 0.2 s tween.
    EXPECT_FLOAT_EQ(reachedInTables, 0.2f);
    // The last tween (0.2 s) ends before the switch (0.3 s), which waits for nothing else.
    EXPECT_FLOAT_EQ(seen.back().bar, 1.0f);
    int entering = 0;
    for (const Seen& s : seen) entering += s.label == "加载完成，进入游戏.." ? 1 : 0;
    EXPECT_NEAR(entering, 18, 2);

    // The services stay; the loading screen goes.
    for (const char* path : {"ConfigInit", "GameStatus", "LocalInit", "Tips"})
        EXPECT_NE(world.FindPath(path), nullptr) << path;
    EXPECT_NE(world.FindPath("MainMarker"), nullptr);
    EXPECT_EQ(world.FindPath("StartLoading"), nullptr);
    ASSERT_NE(ConfigInit::Instance, nullptr);
    EXPECT_TRUE(ConfigInit::Instance->inited);
    EXPECT_NE(GameStatus::Instance, nullptr);
    EXPECT_NE(LocalInit::Instance, nullptr);
    EXPECT_EQ(GameData::Single().dataPath, "gamedata_local.dt");
}

TEST_F(LoadingSceneTest, TheRetryDialogOpensOnTheTipsLayerWithOnlyTheRetryButton) {
    ASSERT_TRUE(Frame());
    auto* loading = world.FindPath("StartLoading")->GetComponent<StartLoading>();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(Tips::single(), nullptr);
    // A cloud client whose configuration never parses.
    loading->cloud.getConfigUrl = [](auto, auto fail) { fail("服务器配置解析错误"); };
    loading->GetServerConfig();
    ASSERT_TRUE(Frame());
    Tips& tips = *Tips::single();
    ASSERT_TRUE(tips.DialogOpen());
    EXPECT_EQ(tips.titleTxt->GetText(), "提示");
    EXPECT_EQ(tips.content->GetText(), "服务器配置解析错误");
    EXPECT_EQ(tips.btnOkTxt->GetText(), "重试");
    EXPECT_FALSE(tips.btnNo->GetNode().ActiveSelf());
    EXPECT_EQ(seen.back().label, "获取服务器配置..");
    // Retrying runs the stage again: the same dialog comes back.
    tips.OnClickOk();
    EXPECT_TRUE(tips.DialogOpen());
    EXPECT_EQ(tips.content->GetText(), "服务器配置解析错误");
}

}  // namespace
