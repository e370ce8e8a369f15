// Start-up through the real executable: a fresh install reaches the fishing boat with the
// loading screen's stages as the player sees them, and the main scene opened first goes back
// through the loading scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

// Positions of `lines` in `log`, in order; npos for the first one missing.
std::vector<std::size_t> InOrder(const std::string& log, const std::vector<std::string>& lines) {
    std::vector<std::size_t> at;
    std::size_t from = 0;
    for (const auto& line : lines) {
        from = log.find(line, from);
        at.push_back(from);
        if (from == std::string::npos) break;
        from += line.size();
    }
    return at;
}

double ClockOf(const std::string& answer) { return std::stod(answer.substr(answer.find("t=") + 2)); }

TEST(IntegrationStartup, AFreshInstallReachesTheBoatThroughEveryStage) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("frames 1")
        .Line("state", "first frame")
        .Line("wait 0.2")
        .Line("state", "tables")
        .Line("until Scenery/Deck timeout 3", "boat reached")
        .Line("state", "boat")
        .Line("quit");
    // The stage labels as a Chinese device shows them.
    const auto run = sandbox.Run(script.Text(), "--lang ChineseSimplified");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;

    // First frame: localisation is done within its call, the tables stage has begun.
    const auto first = StateOf(script.Answer(run, "first frame"));
    EXPECT_EQ(first["scene"], "Loading");
    EXPECT_EQ(first["StartLoading"]["progressTxt"], "加载配置文件..");
    EXPECT_GT(first["StartLoading"]["progressSlider"].get<double>(), 0.1);
    EXPECT_LT(first["StartLoading"]["progressSlider"].get<double>(), 0.2);
    // The bar's 0.2 s tween is over; the nine tables take a little longer.
    const auto tables = StateOf(script.Answer(run, "tables"));
    EXPECT_EQ(tables["StartLoading"]["progressTxt"], "加载配置文件..");
    EXPECT_NEAR(tables["StartLoading"]["progressSlider"].get<double>(), 0.2, 1e-6);

    // The boat within a second of game time.
    const std::string reached = script.Answer(run, "boat reached");
    ASSERT_EQ(reached.rfind("ok t=", 0), 0u) << reached << run.log;
    EXPECT_LT(ClockOf(reached), 1.0);
    const auto boat = StateOf(script.Answer(run, "boat"));
    EXPECT_EQ(boat["scene"], "FishingBoats");
    EXPECT_EQ(boat["StartLoading"], nullptr);
    EXPECT_EQ(boat["data"]["openId"], "local");
    EXPECT_NE(boat["status"], nullptr);

    // Every stage in order with its bar value and label; the cloud stages are not entered.
    const auto at =
        InOrder(run.log, {"加载进度 0.1：加载本地化..", "加载进度 0.2：加载配置文件..", "加载进度 0.4：正在登录..",
                          "加载进度 1.0：加载完成，进入游戏..", "scene FishingBoats loaded"});
    EXPECT_NE(at.back(), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("获取服务器配置"), std::string::npos);
    EXPECT_EQ(run.log.find("获取游戏数据"), std::string::npos);
    // Start-up itself saves nothing; the record is written at the game's first save.
    EXPECT_FALSE(std::filesystem::exists(sandbox.DataDir() / "gamedata_local.dt"));
}

TEST(IntegrationStartup, TheMainSceneOpenedFirstGoesBackThroughTheLoadingScene) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("until Scenery/Deck timeout 3", "boat reached").Line("state", "boat").Line("quit");
    const auto run = sandbox.Run(script.Text(), "--scene FishingBoats");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    const std::string reached = script.Answer(run, "boat reached");
    ASSERT_EQ(reached.rfind("ok t=", 0), 0u) << reached << run.log;
    EXPECT_EQ(StateOf(script.Answer(run, "boat"))["scene"], "FishingBoats");
    const auto at =
        InOrder(run.log, {"scene FishingBoats loaded", "未经启动进入主场景，返回加载场景", "scene Loading loaded",
                          "加载进度 1.0：加载完成，进入游戏..", "scene FishingBoats loaded"});
    EXPECT_NE(at.back(), std::string::npos) << run.log;
}

TEST(IntegrationStartup, TheEngineDemoStaysReachable) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("frames 2").Line("state", "demo").Line("quit");
    const auto run = sandbox.Run(script.Text(), "--scene Demo");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    EXPECT_EQ(StateOf(script.Answer(run, "demo"))["scene"], "Demo");
}

}  // namespace
