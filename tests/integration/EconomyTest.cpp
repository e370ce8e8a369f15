// The economy through the real executable over two runs: money from a crafted save buys the
// rod's next level, the next cast goes deeper than the old rod could, and bait left at 3 is
// back at 5 when the game starts again 4,000 s later, with the new rod kept.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "RunGame.h"
#include "engine/platform/Json.h"
#include "engine/platform/WallClock.h"

namespace {

constexpr const char* Start = "2026-03-01 09:00:00";

engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

// The record as a player who has earned some money would have it, written with the game's own
// save tool beside the executable.
void CraftSave(const GameSandbox& sandbox, const std::string& json) {
    const auto tool = std::filesystem::path(KELPMOOR_EXECUTABLE).parent_path() / "kelpmoor-save";
    const auto record = sandbox.Folder() / "record.json";
    std::ofstream(record) << json;
    std::filesystem::create_directories(sandbox.DataDir());
    const std::string command = "'" + tool.string() + "' import '" + record.string() + "' '" +
                                (sandbox.DataDir() / "gamedata_local.dt").string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

}  // namespace

TEST(IntegrationEconomy, BuyTheRodCastDeeperThenBaitComesBackWhileAway) {
    GameSandbox sandbox;
    // Enough hook material and bag that the cast ends only when the line is out.
    CraftSave(sandbox, R"({"dayTime":"2026-03-01","money":100,"bait":4,"matLevel":9,"bagCapacity":50})");
    DriverScript first;
    first.Line("until MainView/mainPanel/action timeout 5")
        .Line("wait 0.5")
        .Line("click MainView/mainPanel/ClickShop")
        .Line("wait 0.5")
        .Line("click Canvas/ShopView/**/tabButtons_1")
        .Line("wait 0.3")
        .Line("state", "rod card")
        .Line("click Canvas/ShopView/**/upgradeButton")
        .Line("wait 0.5")
        .Line("state", "bought")
        .Line("click Canvas/ShopView/**/Hide")
        .Line("wait 0.5")
        .Line("click MainView/mainPanel/action")
        .Line("until Canvas/ResultView/**/btnOK timeout 120")
        .Line("click Canvas/ResultView/**/btnOK")
        .Line("wait 1")
        .Line("state", "after the cast")
        .Line("quit");
    const auto day = sandbox.Run(first.Text(), std::string("--seed 11 --clock \"") + Start + "\"");
    ASSERT_EQ(day.exitCode, 0) << day.log;
    ASSERT_EQ(day.answers.size(), first.Lines()) << day.log;

    const auto card = StateOf(first.Answer(day, "rod card"));
    EXPECT_EQ(card["shop"]["tab"], "Rod");
    EXPECT_EQ(card["shop"]["level"], 1);
    EXPECT_EQ(card["shop"]["price"], 40);
    EXPECT_FALSE(card["shop"]["adShown"].get<bool>()) << "100 money pays 40";

    const auto bought = StateOf(first.Answer(day, "bought"));
    EXPECT_EQ(bought["data"]["rodLevel"], 2);
    EXPECT_EQ(bought["data"]["money"], 60);
    EXPECT_EQ(bought["shop"]["level"], 2);

    const auto cast = StateOf(first.Answer(day, "after the cast"));
    EXPECT_GT(cast["data"]["maxDepth"].get<int>(), 30) << "deeper than the first rod's 30 m line";
    EXPECT_EQ(cast["data"]["bait"], 3);
    EXPECT_TRUE(cast["bait"]["needRecover"].get<bool>());
    EXPECT_TRUE(cast["bait"]["countdownShown"].get<bool>());

    // Start again 4,000 s after the game was left (its clock ran with the frames).
    const auto leftAt = engine::WallClock::ParseClock(Start);
    ASSERT_TRUE(leftAt);
    const std::time_t again = *leftAt + static_cast<std::time_t>(std::ceil(cast["clock"].get<double>())) + 4000;
    DriverScript later;
    later.Line("until MainView/mainPanel/action timeout 5").Line("wait 1").Line("state", "back").Line("quit");
    const auto next = sandbox.Run(later.Text(), "--seed 11 --clock \"" + engine::WallClock::FormatClock(again) + "\"");
    ASSERT_EQ(next.exitCode, 0) << next.log;
    const auto back = StateOf(later.Answer(next, "back"));
    EXPECT_EQ(back["data"]["bait"], 5) << "two bait came back while away";
    EXPECT_FALSE(back["bait"]["needRecover"].get<bool>());
    EXPECT_FALSE(back["bait"]["countdownShown"].get<bool>());
    EXPECT_EQ(back["data"]["rodLevel"], 2);
    EXPECT_EQ(back["counters"]["Bait"]["text"], "5");
    EXPECT_NE(next.log.find("时间差:"), std::string::npos);
}
