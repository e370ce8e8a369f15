/*
 * Starts the game in a sandbox with a script of driver commands and checks what comes back: the
 * answers, the exit code and the log. A good script shows that answers can be read by label, that
 * an unknown command doesn't end the run, and that quit does. Bad command lines must exit with 2
 * and print the usage.
 */
#include <gtest/gtest.h>

#include "RunGame.h"

TEST(IntegrationDriver, ScriptRunsTheRealGameAndAnswersEachLine) {
    GameSandbox sandbox;
    DriverScript script;
    script.Line("# the loop is alive")
        .Line("wait 2", "wait")
        .Line("until-log demo heartbeat 3 timeout 5", "heartbeats")
        .Line("node Demo/Mover", "node")
        .Line("bogus line", "bogus")
        .Line("wait 3600", "long wait")
        .Line("state", "state")
        .Line("quit", "quit")
        .Line("wait 1");  // never runs
    const auto run = sandbox.Run(script.Text(), "--scene Demo --seed 7 --clock \"2026-01-31 23:59:00\"");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines() - 1) << "nothing after quit answers\n" << run.log;
    EXPECT_EQ(script.Answer(run, "wait"), "ok t=2.000");
    EXPECT_EQ(script.Answer(run, "heartbeats"), "ok t=3.017");  // the heartbeat began in the first frame
    const std::string node = script.Answer(run, "node");
    EXPECT_EQ(node.rfind("ok {\"active\":true", 0), 0u) << node;
    EXPECT_EQ(script.Answer(run, "bogus"), "error: unknown command bogus");
    // Exactly 3600 s on top of the 3.017 reached by the heartbeats; the bogus line and the node
    // query between them took no game time.
    EXPECT_EQ(script.Answer(run, "long wait"), "ok t=3603.017");
    const std::string state = script.Answer(run, "state");
    EXPECT_NE(state.find("\"scene\":\"Demo\""), std::string::npos) << state;
    EXPECT_EQ(script.Answer(run, "quit"), "ok");
    EXPECT_EQ(run.answers.back(), "ok");
    EXPECT_TRUE(std::filesystem::exists(sandbox.DataDir() / "kelpmoor.log"));
}

TEST(IntegrationDriver, BadCommandLineExitsWithUsage) {
    GameSandbox sandbox;
    struct Case {
        const char* args;
        const char* message;
    };
    for (auto c :
         {Case{"--no-such-flag", "no-such-flag"}, Case{"--clock yesterday", "--clock"}, Case{"--size big", "--size"},
          Case{"--lang Klingon", "--lang"}, Case{"--scene nowhere", "--scene"}}) {
        // The script only quits, so an option wrongly accepted would end the run normally and fail
        // the check for 2.
        const auto run = sandbox.Run("quit\n", c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("Usage:"), std::string::npos) << c.args;
    }
}
