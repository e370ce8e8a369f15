// A first day through the real executable: a fresh install casts twice, scrapes the catch into
// meat, walks to the counter and feeds; the game is closed while a piece is in the air, and
// after the restart the same customer is back with the hunger and the meat stock as last saved.
// The day goes on: the last piece, an advertisement feed that fills the customer, the payment,
// the claim, and the next customer walking in. The guide follows along.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

constexpr const char* Args = "--seed 11 --clock \"2026-03-01 09:00:00\"";

engine::Json StateOf(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

// Slow strokes across the middle of the screen, left to right: slow enough never to break a scale.
std::string Strokes() {
    std::string script;
    for (int row = 0; row < 6; ++row) {
        const int y = 300 + row * 80;
        script += "down 500 " + std::to_string(y) + "\n";
        for (int x = 500; x < 1500; x += 40) script += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += "up 1480 " + std::to_string(y) + "\n";
    }
    return script;
}

// Index of the answer to the line `marker` of `script` (one answer per command line).
int AnswerOf(const std::string& script, const std::string& marker) {
    int line = 0;
    for (std::size_t at = 0; at < script.size();) {
        const std::size_t end = script.find('\n', at);
        if (script.compare(at, end - at, marker) == 0) return line;
        ++line;
        at = end + 1;
    }
    return -1;
}

std::vector<int> Meat(const engine::Json& state) {
    std::vector<int> values;
    for (const auto& piece : state["data"]["scaledFishes"]) values.push_back(piece["value"]);
    return values;
}

}  // namespace

TEST(IntegrationCustomerDay, CastScrapeFeedRestartMidFeedThenPayAndTheNextCustomerComes) {
    GameSandbox sandbox;
    std::string first = "until MainView/mainPanel/action timeout 5\nwait 0.5\n";
    for (int cast = 0; cast < 2; ++cast)
        first +=
            "click MainView/mainPanel/action\nuntil Canvas/ResultView/**/btnOK timeout 120\nwait 3\n"
            "click Canvas/ResultView/**/btnOK\nwait 1\n";
    first += "click Scenery/Deck/colliderScrape\nuntil ScrapeView/content timeout 5\nwait 1\n";
    // The next-fish button closes the screen after the last fish; extra presses answer errors.
    for (int fish = 0; fish < 4; ++fish) first += Strokes() + "click ScrapeView/**/nextBtn\nwait 1\n";
    first +=
        "wait 1\nstate # scraped\n"
        "click Scenery/Deck/colliderFeed\nwait 2.5\nstate # fed once\n"
        "click MainView/mainPanel/action\nframes 5\nstate # in the air\nquit\n";
    const auto day = sandbox.Run(first, Args);
    ASSERT_EQ(day.exitCode, 0) << day.log;

    const auto scraped = StateOf(day.answers[AnswerOf(first, "state # scraped")]);
    EXPECT_TRUE(scraped["data"]["unscaledFishes"].empty()) << "every fish became meat";
    const auto meat = Meat(scraped);
    ASSERT_GE(meat.size(), 2u) << day.log;
    EXPECT_EQ(scraped["customer"]["sortId"], 1);
    EXPECT_EQ(scraped["customer"]["hunger"], 20);
    EXPECT_EQ(scraped["customer"]["touristIndex"], 3) << "caught something and opened the scraping screen";

    const auto fed = StateOf(day.answers[AnswerOf(first, "state # fed once")]);
    EXPECT_EQ(fed["customer"]["hunger"], 20 - meat.front());
    EXPECT_EQ(Meat(fed).size(), meat.size() - 1);
    EXPECT_FALSE(fed["customer"]["isBusy"].get<bool>());
    const auto flying = StateOf(day.answers[AnswerOf(first, "state # in the air")]);
    EXPECT_TRUE(flying["customer"]["isBusy"].get<bool>());

    std::string second = "until MainView/mainPanel/action timeout 5\nwait 0.5\nstate # restored\n";
    // A restart puts the cook back at the fishing spot: walk to the counter, feed all but one
    // of the pieces left, and the last one goes with the advertisement.
    second += "hold MainView/**/PressPlayerRight\nwait 4\nrelease MainView/**/PressPlayerRight\nwait 0.5\n";
    for (std::size_t piece = 2; piece < meat.size(); ++piece) second += "click MainView/mainPanel/action\nwait 1.2\n";
    second +=
        "state # before the advertisement\n"
        "click MainView/**/feedWithAd\n"
        "until Canvas/CoinRewardView/content timeout 15\nwait 0.6\nstate # paying\n"
        "click Canvas/CoinRewardView/**/GetRewardClick\nwait 3\nstate # next customer\nquit\n";
    const auto restart = sandbox.Run(second, Args);
    ASSERT_EQ(restart.exitCode, 0) << restart.log;

    const auto restored = StateOf(restart.answers[AnswerOf(second, "state # restored")]);
    EXPECT_EQ(restored["customer"]["sortId"], 1);
    EXPECT_EQ(restored["customer"]["hunger"], fed["customer"]["hunger"]) << "as last saved, not as in the air";
    EXPECT_EQ(Meat(restored), Meat(fed));
    EXPECT_FALSE(restored["customer"]["isBusy"].get<bool>());

    const auto before = StateOf(restart.answers[AnswerOf(second, "state # before the advertisement")]);
    EXPECT_GT(before["customer"]["hunger"].get<int>(), 0) << "plain feeding left the customer hungry";
    EXPECT_EQ(Meat(before).size(), 1u);

    const auto paying = StateOf(restart.answers[AnswerOf(second, "state # paying")]);
    EXPECT_TRUE(paying["views"]["CoinRewardView"].get<bool>()) << restart.log;

    const auto next = StateOf(restart.answers[AnswerOf(second, "state # next customer")]);
    EXPECT_EQ(next["data"]["money"], 30) << "the cat's cash, once";
    EXPECT_EQ(next["data"]["customerMaxIndex"], 2);
    EXPECT_EQ(next["customer"]["sortId"], 2) << "the only other unlocked customer";
    EXPECT_EQ(next["data"]["custId"], 2);
    EXPECT_EQ(next["customer"]["hunger"], next["data"]["custHunger"]);
    EXPECT_EQ(next["customer"]["touristIndex"], 4) << "money earned: the guide points at the shop";
}
