// A whole cast through the real executable: a fresh install walks nowhere (the cook starts at the
// fishing spot), presses the action button, lets the hook sink to the end of the line, sees the
// result, and finds the catch again after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

}  // namespace

TEST(IntegrationCast, AFreshInstallCastsCatchesAndKeepsTheCatchAcrossARestart) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("until MainView/mainPanel/action timeout 5")
        .Line("wait 0.5")  // the action button pops in first
        .Line("state", "before")
        .Line("click MainView/mainPanel/action")
        .Line("wait 1")
        .Line("state", "sinking")
        .Line("until Canvas/ResultView/content timeout 120", "result shown")
        .Line("state", "result")
        .Line("until Canvas/ResultView/**/btnOK timeout 10", "close button shown")
        .Line("click Canvas/ResultView/**/btnOK", "close")
        .Line("wait 1")
        .Line("state", "closed")
        .Line("quit");
    const auto cast = sandbox.Run(script.Text(), "--seed 11 --clock \"2026-03-01 09:00:00\"");
    ASSERT_EQ(cast.exitCode, 0) << cast.log;
    ASSERT_EQ(cast.answers.size(), script.Lines()) << cast.log;

    const auto before = StateOf(script.Answer(cast, "before"));
    EXPECT_EQ(before["data"]["bait"], 5);
    EXPECT_EQ(before["main"]["actionIndex"], 1);  // the cook starts at the fishing spot

    const auto sinking = StateOf(script.Answer(cast, "sinking"));
    EXPECT_TRUE(sinking["status"]["isFishing"].get<bool>());
    EXPECT_EQ(sinking["data"]["bait"], 4);  // one bait per cast, saved at once
    EXPECT_TRUE(sinking["views"]["MainView"].get<bool>());

    for (const char* step : {"result shown", "close button shown", "close"}) {
        const std::string answer = script.Answer(cast, step);
        EXPECT_EQ(answer.rfind("ok", 0), 0u) << step << ": " << answer << cast.log;
    }
    const auto result = StateOf(script.Answer(cast, "result"));
    EXPECT_TRUE(result["views"]["ResultView"].get<bool>());
    EXPECT_FALSE(result["status"]["isFishing"].get<bool>());
    const int caught = result["fishing"]["currentFishCount"];
    EXPECT_GT(caught, 0) << "a 30 m line through the shallow band should hook something";
    EXPECT_EQ(result["data"]["maxDepth"], 30);  // the first rod's whole line

    const auto closed = StateOf(script.Answer(cast, "closed"));
    EXPECT_FALSE(closed["views"]["ResultView"].get<bool>());
    const auto savedData = closed["data"];
    EXPECT_TRUE(std::filesystem::exists(sandbox.DataDir() / "gamedata_local.dt"));

    // Start again in the same data folder: the record read back from disk is the one we left.
    DriverScript restart;
    restart.Line("until MainView timeout 5").Line("state", "reloaded").Line("quit");
    const auto again = sandbox.Run(restart.Text(), "--clock \"2026-03-01 09:05:00\"");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_EQ(again.answers.size(), restart.Lines()) << again.log;
    const auto reloaded = StateOf(restart.Answer(again, "reloaded"))["data"];
    for (const char* key : {"bait", "money", "maxDepth", "albums", "stars", "unscaledFishes", "scaledFishes"})
        EXPECT_EQ(reloaded[key], savedData[key]) << key;
    EXPECT_EQ(reloaded["unscaledFishes"].size() + reloaded["scaledFishes"].size(), static_cast<std::size_t>(caught));
}
