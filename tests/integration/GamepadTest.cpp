// A gamepad plugged into SDL (a virtual one, whose buttons and sticks SDL turns into the same
// controller events a real pad sends) plays a whole cast through the real executable: the stick
// walks the cook, A casts, the stick steers the hook, A takes the result. Pulling the pad out
// lets go of everything it held.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

// The prefix check doesn't stop the test; it puts the whole answer in the failure message before
// the JSON behind "ok " is parsed.
engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

// Plain text search, so an error answer also counts as not hinted. A check for false therefore
// doesn't prove that the node was found.
bool Hinted(const std::string& nodeAnswer) { return nodeAnswer.find("\"active\":true") != std::string::npos; }

}  // namespace

TEST(IntegrationGamepad, APadPlaysAWholeCast) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("until MainView/mainPanel/action timeout 5")
        .Line("wait 0.5")
        .Line("node MainView/mainPanel/action/padHint", "no pad")
        .Line("pad plug")
        .Line("node MainView/mainPanel/action/padHint", "pad")
        // Away from the fishing spot and back: the stick one way, the d-pad the other.
        .Line("pad leftx 1")
        .Line("wait 1")
        .Line("pad leftx 0")
        .Line("state", "walked")
        .Line("pad dpleft down")
        .Line("wait 2")
        .Line("pad dpleft up")
        .Line("state", "back")
        .Line("pad a down")
        .Line("pad a up")
        .Line("wait 1")
        .Line("state", "sinking")
        .Line("pad leftx 1")
        .Line("wait 0.4")
        .Line("pad leftx 0")
        .Line("state", "steered")
        .Line("until Canvas/ResultView/**/btnOK timeout 120", "result")
        .Line("wait 0.5")
        .Line("state", "caught")
        .Line("pad a down")
        .Line("pad a up")
        .Line("wait 1")
        .Line("state", "closed")
        .Line("pad unplug")
        .Line("node MainView/mainPanel/action/padHint", "unplugged")
        .Line("quit");
    // Seed and clock are fixed so that the cast meets the same conditions in each run; the line
    // must run out within the 120 s allowed for the result.
    const auto run = sandbox.Run(script.Text(), "--seed 11 --clock \"2026-03-01 09:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;

    // Read before the pad is plugged in, which shows that the hint comes with the pad and isn't
    // simply on from the start.
    EXPECT_FALSE(Hinted(script.Answer(run, "no pad")));
    EXPECT_TRUE(Hinted(script.Answer(run, "pad"))) << "a connected pad marks the action button with A";
    EXPECT_NE(run.log.find("gamepad connected"), std::string::npos) << run.log;

    // The action index follows where the cook stands: 0 here, away from the spot, and 1 once he is
    // back. The walk back lasts 2 s against 1 s out, so he surely gets there.
    EXPECT_EQ(StateOf(script.Answer(run, "walked"))["main"]["actionIndex"], 0) << "the stick walked off the spot";
    const auto back = StateOf(script.Answer(run, "back"));
    EXPECT_EQ(back["main"]["actionIndex"], 1) << "the d-pad walked back to the fishing spot";
    // The full count before the cast; the state taken while sinking must show 4, so A started one
    // cast and paid one bait for it.
    EXPECT_EQ(back["data"]["bait"], 5);

    const auto sinking = StateOf(script.Answer(run, "sinking"));
    // Stops the test if no cast began, as the checks on the hook and the catch below would mean
    // nothing.
    ASSERT_TRUE(sinking["status"]["isFishing"].get<bool>()) << "A pressed the action button";
    EXPECT_EQ(sinking["data"]["bait"], 4);
    const auto steered = StateOf(script.Answer(run, "steered"));
    // Compares the hook's first coordinate before and after 0.4 s of full stick. From 0.1, say, it
    // has to pass 0.4; the margin keeps a small drift from counting as steering.
    EXPECT_GT(steered["fishing"]["hook"][0].get<float>(), sinking["fishing"]["hook"][0].get<float>() + 0.3f)
        << "the stick steered the hook right";

    EXPECT_EQ(script.Answer(run, "result").rfind("ok", 0), 0u) << run.log;
    const auto closed = StateOf(script.Answer(run, "closed"));
    EXPECT_FALSE(closed["views"]["ResultView"].get<bool>()) << "A pressed the result's OK";
    // Taken from the state read while the result was still up, before A closed it.
    const int caught = StateOf(script.Answer(run, "caught"))["fishing"]["currentFishCount"];
    EXPECT_GE(StateOf(script.Answer(run, "caught"))["fishing"]["lineLength"].get<float>(), 30.0f)
        << "the cast ran to the end of the line";
    // A new sandbox starts without fish, so the two lists together must hold just this catch: with
    // 3 caught, their sizes add up to 3, however they are split.
    EXPECT_EQ(closed["data"]["unscaledFishes"].size() + closed["data"]["scaledFishes"].size(),
              static_cast<std::size_t>(caught));

    EXPECT_FALSE(Hinted(script.Answer(run, "unplugged")));
    EXPECT_NE(run.log.find("gamepad disconnected"), std::string::npos);
}

// The script never sends "pad dpright up", so only the unplugging can end the walk. The two frames
// after it give the release time to take effect before the first reading.
TEST(IntegrationGamepad, UnpluggingThePadMidWalkStopsTheCook) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("until MainView/mainPanel/action timeout 5")
        .Line("pad plug")
        .Line("pad dpright down")
        .Line("wait 0.3")
        .Line("pad unplug")
        .Line("frames 2")
        .Line("node PlayerMove", "gone")
        .Line("wait 1")
        .Line("node PlayerMove", "later")
        .Line("quit");
    const auto run = sandbox.Run(script.Text(), "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    // Compares the whole answers, taken 1 s apart, so a cook still walking would show up as a
    // changed position.
    EXPECT_EQ(script.Answer(run, "gone"), script.Answer(run, "later")) << "the walk ended with the pad";
}

TEST(IntegrationGamepad, APadWithoutAMappingIsIgnoredWithOneLogLine) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("until MainView/mainPanel/action timeout 5")
        .Line("pad plug unmapped")
        .Line("wait 0.5")
        .Line("node MainView/mainPanel/action/padHint", "hint")
        .Line("pad a down", "press")
        .Line("quit");
    const auto run = sandbox.Run(script.Text(), "--seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_FALSE(Hinted(script.Answer(run, "hint")));
    // The press is meant to fail, yet the script goes on to quit and the exit code stays 0.
    EXPECT_EQ(script.Answer(run, "press").rfind("error:", 0), 0u) << "an unmapped pad has no A";
    std::size_t lines = 0;
    // Counts the matches by searching again from one character past the last hit; starting at the
    // hit itself would find it forever. The 0.5 s wait in the script gives a message repeated each
    // frame time to show up as more than one.
    for (std::size_t at = run.log.find("gamepad ignored"); at != std::string::npos;
         at = run.log.find("gamepad ignored", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << run.log;
    EXPECT_EQ(run.log.find("gamepad connected"), std::string::npos);
}
