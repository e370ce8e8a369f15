// A fish from the sea to meat through the real executable: a fresh install casts, walks to the
// scraping table, opens the screen, scrapes the whole fish with left-to-right strokes of the
// pointer, closes, and finds the meat, the emptier bag and the perfect record after a restart.
#include <gtest/gtest.h>

#include <string>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

// Slow strokes across the board between the fish list and the buttons of a 1280x720 window,
// each starting left of the fish and pausing there so the jump to the press point is not a
// fast stroke.
std::string Strokes() {
    std::string script;
    for (int y = 60; y <= 660; y += 40) {
        script += "down 232 " + std::to_string(y) + "\nframes 15\n";
        for (int x = 232; x <= 960; x += 14) script += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += "up 960 " + std::to_string(y) + "\n";
    }
    return script;
}

}  // namespace

TEST(IntegrationScrape, AFreshInstallScrapesItsFirstCatchIntoPerfectMeatThatSurvivesARestart) {
    GameSandbox sandbox;
    const auto run = sandbox.Run(
        "until MainView/mainPanel/action timeout 5\n"
        "wait 0.5\n"
        "click MainView/mainPanel/action\n"
        "until Canvas/ResultView/**/btnOK timeout 120\n"
        "click Canvas/ResultView/**/btnOK\n"
        "wait 0.5\n"
        "hold MainView/mainPanel/PressPlayerRight\n"
        "wait 1.5\n"
        "release MainView/mainPanel/PressPlayerRight\n"
        "wait 0.5\n"
        "state\n"  // 10
        "click MainView/mainPanel/action\n"
        "wait 1.5\n"
        "state\n" +  // 13
            Strokes() +
            "state\n"
            "click ScrapeView/**/ClickClose\n"
            "wait 1\n"
            "state\n"
            "quit\n",
        "--seed 11 --clock \"2026-03-01 09:00:00\"");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::size_t n = run.answers.size();
    ASSERT_GT(n, 16u) << run.log;
    for (const std::string& answer : run.answers) ASSERT_EQ(answer.rfind("ok", 0), 0u) << answer << run.log;

    const auto atTable = StateOf(run.answers[10]);
    EXPECT_EQ(atTable["main"]["actionIndex"], 2);
    const auto bag = atTable["data"]["unscaledFishes"];
    ASSERT_GE(bag.size(), 1u) << "the seeded first cast catches something";
    const int first = bag[0]["id"];

    const auto open = StateOf(run.answers[13]);
    EXPECT_TRUE(open["views"]["ScrapeView"].get<bool>());
    EXPECT_FALSE(open["views"]["MainView"].get<bool>());
    EXPECT_EQ(open["scrape"]["species"], first);
    EXPECT_EQ(open["scrape"]["list"].size(), bag.size());
    const int pieces = open["scrape"]["pieces"]["total"];
    EXPECT_GT(pieces, 50);
    EXPECT_EQ(open["scrapePieces"], open["scrape"]["pieces"]) << "the short answer counts the same";
    // Where the pieces are, in window pixels: one spot for each piece left, all on the board.
    const auto spots = open["scrape"]["board"]["spots"];
    ASSERT_EQ(spots.size(), open["scrape"]["pieces"]["left"].get<std::size_t>());
    for (const auto& spot : spots) {
        EXPECT_TRUE(spot[0] >= 232 && spot[0] <= 960 && spot[1] >= 0 && spot[1] <= 720) << spot;
    }

    const auto scraped = StateOf(run.answers[n - 5]);
    EXPECT_EQ(scraped["scrape"]["pieces"]["left"], 0);
    EXPECT_EQ(scraped["scrapePieces"], scraped["scrape"]["pieces"]);
    EXPECT_TRUE(scraped["scrape"]["board"]["spots"].empty());
    EXPECT_EQ(scraped["scrape"]["pieces"]["broken"], 0) << "slow strokes break nothing";
    EXPECT_TRUE(scraped["scrape"]["actioned"].get<bool>());
    const float full = scraped["scrape"]["everyScaleValue"].get<float>() * static_cast<float>(pieces);
    EXPECT_NEAR(scraped["scrape"]["currentScaleValue"].get<float>(), full, 0.01f);

    const auto closed = StateOf(run.answers[n - 2]);
    EXPECT_FALSE(closed["views"]["ScrapeView"].get<bool>());
    EXPECT_TRUE(closed["views"]["MainView"].get<bool>());

    const auto again = sandbox.Run("until MainView timeout 5\nstate\nquit\n", "--clock \"2026-03-01 09:05:00\"");
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto data = StateOf(again.answers.at(1))["data"];
    EXPECT_EQ(data["unscaledFishes"].size(), bag.size() - 1);
    ASSERT_EQ(data["scaledFishes"].size(), 1u);
    EXPECT_EQ(data["scaledFishes"][0]["id"], first);
    EXPECT_EQ(data["scaledFishes"][0]["value"], static_cast<int>(std::lround(full)));
    EXPECT_EQ(data["prefect"], engine::Json::array({first}));
}
