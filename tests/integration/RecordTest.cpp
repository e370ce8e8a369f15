// A played session recorded with --record replays, from a fresh install, to the very same save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "RunGame.h"

namespace {

std::string Bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The second run gets no command-line arguments, so the seed and clock can reach it only through
// the script's first line, where the recording keeps them. Each sandbox has its own data folder,
// so neither run starts from the other's save.
TEST(IntegrationRecord, ARecordedCastReplaysToAByteEqualSave) {
    GameSandbox played, replayed;
    const auto recording = played.Folder() / "session.txt";
    const auto run = played.Run(
        "until MainView/mainPanel/action timeout 5\n"
        "wait 0.5\n"
        "click MainView/mainPanel/action\n"
        "wait 1.5\n"
        "hold MainView/**/rightArrow\n"
        "wait 0.1\n"
        "release MainView/**/rightArrow\n"
        "key Left down\n"
        "wait 0.15\n"
        "key Left up\n"
        "until Canvas/ResultView/**/btnOK timeout 120\n"
        "wait 1\n"
        "click Canvas/ResultView/**/btnOK\n"
        "wait 1\n"
        "quit\n",
        "--seed 23 --record '" + recording.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string script = Bytes(recording);
    // With position 0, rfind matches only at the very start, so this is a prefix test; the clock's
    // value after the quote is left open.
    ASSERT_EQ(script.rfind("#!kelpmoor --seed 23 --clock \"", 0), 0u) << script.substr(0, 200);

    const auto replay = replayed.Run(script);
    ASSERT_EQ(replay.exitCode, 0) << replay.log;
    for (const auto& answer : replay.answers) EXPECT_EQ(answer.rfind("ok", 0), 0u) << answer;
    const std::string save = Bytes(played.DataDir() / "gamedata_local.dt");
    // Bytes gives an empty string for a file it cannot open, so two missing saves would compare
    // equal without this check.
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(Bytes(replayed.DataDir() / "gamedata_local.dt"), save);
}

}  // namespace
