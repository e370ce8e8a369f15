#include <gtest/gtest.h>

#include "RunGame.h"

TEST(IntegrationDriver, ScriptRunsTheRealGameAndAnswersEachLine) {
    GameSandbox sandbox;
    const auto run = sandbox.Run(
        "# the loop is alive\n"
        "wait 2\n"
        "until-log demo heartbeat 3 timeout 5\n"
        "node Demo/Mover\n"
        "bogus line\n"
        "wait 3600\n"
        "state\n"
        "quit\n"
        "wait 1\n",
        "--scene Demo --seed 7 --clock \"2026-01-31 23:59:00\"");
    EXPECT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), 7u) << run.log;
    EXPECT_EQ(run.answers[0], "ok t=2.000");
    EXPECT_EQ(run.answers[1], "ok t=3.017");  // the heartbeat began in the first frame
    EXPECT_EQ(run.answers[2].rfind("ok {\"active\":true", 0), 0u) << run.answers[2];
    EXPECT_EQ(run.answers[3], "error: unknown command bogus");
    EXPECT_EQ(run.answers[4], "ok t=3603.017");
    EXPECT_NE(run.answers[5].find("\"scene\":\"Demo\""), std::string::npos) << run.answers[5];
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
        const auto run = sandbox.Run("quit\n", c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.log.find(c.message), std::string::npos) << run.log;
        EXPECT_NE(run.log.find("Usage:"), std::string::npos) << c.args;
    }
}
