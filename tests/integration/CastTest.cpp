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
    const auto cast = sandbox.Run(
        "until MainView/mainPanel/action timeout 5\n"
        "wait 0.5\n"  // the action button pops in first
        "state\n"
        "click MainView/mainPanel/action\n"
        "wait 1\n"
        "state\n"
        "until Canvas/ResultView/content timeout 120\n"
        "state\n"
        "until Canvas/ResultView/**/btnOK timeout 10\n"
        "click Canvas/ResultView/**/btnOK\n"
        "wait 1\n"
        "state\n"
        "quit\n",
        "--seed 11 --clock \"2026-03-01 09:00:00\"");
    ASSERT_EQ(cast.exitCode, 0) << cast.log;
    ASSERT_EQ(cast.answers.size(), 13u) << cast.log;

    const auto before = StateOf(cast.answers[2]);
    EXPECT_EQ(before["data"]["bait"], 5);
    EXPECT_EQ(before["main"]["actionIndex"], 1);  // the cook starts at the fishing spot

    const auto sinking = StateOf(cast.answers[5]);
    EXPECT_TRUE(sinking["status"]["isFishing"].get<bool>());
    EXPECT_EQ(sinking["data"]["bait"], 4);  // one bait per cast, saved at once
    EXPECT_TRUE(sinking["views"]["MainView"].get<bool>());

    for (int i : {6, 8, 9}) EXPECT_EQ(cast.answers[i].rfind("ok", 0), 0u) << cast.answers[i] << cast.log;
    const auto result = StateOf(cast.answers[7]);
    EXPECT_TRUE(result["views"]["ResultView"].get<bool>());
    EXPECT_FALSE(result["status"]["isFishing"].get<bool>());
    const int caught = result["fishing"]["currentFishCount"];
    EXPECT_GT(caught, 0) << "a 30 m line through the shallow band should hook something";
    EXPECT_EQ(result["data"]["maxDepth"], 30);  // the first rod's whole line

    const auto closed = StateOf(cast.answers[11]);
    EXPECT_FALSE(closed["views"]["ResultView"].get<bool>());
    const auto savedData = closed["data"];
    EXPECT_TRUE(std::filesystem::exists(sandbox.DataDir() / "gamedata_local.dt"));

    // Start again in the same data folder: the record read back from disk is the one we left.
    const auto again = sandbox.Run("until MainView timeout 5\nstate\nquit\n", "--clock \"2026-03-01 09:05:00\"");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    ASSERT_EQ(again.answers.size(), 3u) << again.log;
    const auto reloaded = StateOf(again.answers[1])["data"];
    for (const char* key : {"bait", "money", "maxDepth", "albums", "stars", "unscaledFishes", "scaledFishes"})
        EXPECT_EQ(reloaded[key], savedData[key]) << key;
    EXPECT_EQ(reloaded["unscaledFishes"].size() + reloaded["scaledFishes"].size(), static_cast<std::size_t>(caught));
}
