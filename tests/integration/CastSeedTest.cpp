// The same seed and clock give the same casts: a change to the physics or the frame must not
// change which creatures a hook meets. The expected catch was recorded from the game before the
// physics was made faster; a change meant to alter casts records it anew.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RunGame.h"
#include "engine/platform/Json.h"

TEST(IntegrationCastSeed, SeedElevenCatchesTheSameFishOnTheSameFrames) {
    const auto cast = [](DriverScript& script) -> DriverScript& {
        return script.Line("until MainView/mainPanel/action timeout 5")
            .Line("wait 0.5")
            .Line("click MainView/mainPanel/action")
            .Line("wait 1")
            .Line("until Canvas/ResultView/content timeout 120");
    };
    DriverScript script;
    cast(script)
        .Line("until Canvas/ResultView/**/btnOK timeout 10")
        .Line("click Canvas/ResultView/**/btnOK")
        .Line("wait 1");
    cast(script).Line("state", "second result").Line("quit");
    GameSandbox sandbox;
    const auto run = sandbox.Run(script.Text(), "--seed 11 --clock \"2026-03-01 09:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    const std::string answer = script.Answer(run, "second result");
    ASSERT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    const auto state = engine::Json::parse(answer.substr(3), nullptr, false);

    const auto bag = engine::Json::parse(
        R"([{"id":11002,"value":0,"h":0},{"id":11003,"value":0,"h":0},{"id":11002,"value":0,"h":0}])");
    EXPECT_EQ(state["data"]["unscaledFishes"], bag);
    EXPECT_EQ(state["fishing"]["captureFishNew"], engine::Json::parse(R"({"11003":1})"));
    EXPECT_EQ(state["fishing"]["currentFishCount"], 2);
    // The second result opens on the same frame: 1737 frames of 1/60 s after start.
    EXPECT_EQ(std::lround(state["clock"].get<double>() * 60), 1737);
}
