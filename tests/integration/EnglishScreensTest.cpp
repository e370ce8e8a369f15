// The whole game in English: a player who starts it with --lang English walks through every
// screen and popup, and no label on screen shows a Chinese character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/platform/Json.h"
#include "game/localization/CjkText.h"

namespace {

constexpr const char* Args = "--seed 11 --clock \"2026-03-01 09:00:00\" --lang English";
constexpr const char* ChineseArgs = "--seed 11 --clock \"2026-03-01 09:00:00\" --lang ChineseSimplified";

// The language choice names each language in its own words.
bool OwnName(const std::string& path) {
    const std::string chinese = "/ClickLanguage_1/Text";
    return path.size() > chinese.size() && path.compare(path.size() - chinese.size(), chinese.size(), chinese) == 0;
}

// Every Chinese label of one `state texts` answer, as "path = text".
std::vector<std::string> ChineseLabels(const std::string& answer) {
    std::vector<std::string> found;
    if (answer.rfind("ok {", 0) != 0) return {"no state: " + answer};
    const auto state = engine::Json::parse(answer.substr(3), nullptr, false);
    for (const auto& label : state["texts"]) {
        const std::string path = label["path"], text = label["text"];
        if (HasCjk(text) && !OwnName(path)) found.push_back(path + " = " + text);
    }
    return found;
}

// A walk through the game: each screen is opened, its tabs pressed, and the texts read.
DriverScript Walk() {
    DriverScript s;
    s.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5").Line("state texts", "deck");
    // A cast first, while the seeded sea still gives the first catch: the strip while the hook
    // sinks, then the catch.
    s.Line("click MainView/mainPanel/action").Line("wait 1").Line("state texts", "casting");
    s.Line("until Canvas/ResultView/**/btnOK timeout 120").Line("wait 1").Line("state texts", "result");
    s.Line("click Canvas/ResultView/**/btnOK").Line("wait 1").Line("state texts", "back on deck");
    // At the table: the scraping screen.
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 1.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "at the table");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state texts", "scraping");
    s.Line("click ScrapeView/**/ClickClose").Line("wait 1");
    // At the counter: the customer, fed with no meat.
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 3");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "at the counter");
    s.Line("click MainView/mainPanel/action").Line("wait 0.3").Line("state texts", "feeding without meat");
    s.Line("click MainView/**/ClickNextCustomer").Line("wait 0.3").Line("state texts", "next customer");
    // Every popup of the deck, each tab of those that have them.
    s.Line("click MainView/mainPanel/ClickShop").Line("wait 0.5");
    for (int tab = 0; tab < 4; ++tab)
        s.Line("click Canvas/ShopView/**/tabButtons_" + std::to_string(tab))
            .Line("wait 0.3")
            .Line("state texts", "shop tab " + std::to_string(tab));
    s.Line("click Canvas/ShopView/**/upgradeButton").Line("wait 0.3").Line("state texts", "shop refusal");
    s.Line("click Canvas/ShopView/**/Hide").Line("wait 0.5");
    s.Line("click MainView/mainPanel/ClickAlbum").Line("wait 0.5");
    for (int tab = 1; tab <= 4; ++tab)
        s.Line("click Canvas/AlbumView/**/ClickType_" + std::to_string(tab))
            .Line("wait 0.3")
            .Line("state texts", "album tab " + std::to_string(tab));
    s.Line("click Canvas/AlbumView/**/ClickClose").Line("wait 0.5");
    for (const char* popup : {"ClickInventory_0", "ClickInventory_1"})
        s.Line(std::string("click MainView/mainPanel/") + popup)
            .Line("wait 0.5")
            .Line("state texts", popup)
            .Line("click Canvas/InventoryView/**/Hide")
            .Line("wait 0.5");
    s.Line("click MainView/mainPanel/ClickBait").Line("wait 0.5").Line("state texts", "bait");
    s.Line("click Canvas/BaitView/**/ClickClose").Line("wait 0.5");
    s.Line("click MainView/**/ClickSetting").Line("wait 0.5").Line("state texts", "settings");
    s.Line("click Canvas/SettingView/**/Hide").Line("wait 0.5");
    s.Line("click MainView/**/ClickNotice").Line("wait 0.5").Line("state texts", "notice");
    s.Line("click Canvas/Notice/**/ClickClose").Line("wait 0.5");
    s.Line("quit");
    return s;
}

// Later in the game: a guest with barnacles at the counter, the payment, a species to look at.
DriverScript LaterWalk() {
    DriverScript s;
    s.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 4.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5").Line("state texts", "barnacle guest");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state texts", "barnacles");
    for (int row = 0; row < 6; ++row) {
        const std::string y = std::to_string(300 + row * 80);
        s.Line("down 500 " + y);
        for (int x = 500; x < 1500; x += 40) s.Line("move " + std::to_string(x) + " " + y);
        s.Line("up 1480 " + y);
    }
    s.Line("wait 0.5").Line("state texts", "barnacles cleaned");
    s.Line("click HelpView/**/ClickClose_done").Line("wait 2").Line("state texts", "payment");
    s.Line("click Canvas/CoinRewardView/**/GetRewardClick").Line("wait 3").Line("state texts", "paid");
    s.Line("click MainView/mainPanel/ClickAlbum").Line("wait 0.5");
    s.Line("click Canvas/AlbumView/**/item_11001").Line("wait 0.5").Line("state texts", "species card");
    s.Line("quit");
    return s;
}

void ExpectNoChinese(const DriverScript& script, const GameRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    for (const std::string& answer : run.answers) ASSERT_EQ(answer.rfind("ok", 0), 0u) << answer << run.log;
    for (const std::string& label : script.Labels()) {
        const std::vector<std::string> chinese = ChineseLabels(script.Answer(run, label));
        std::string listed;
        for (const std::string& line : chinese) listed += "\n  " + line;
        EXPECT_TRUE(chinese.empty()) << label << ":" << listed;
    }
}

}  // namespace

TEST(IntegrationEnglish, NoScreenShowsChineseToAnEnglishPlayer) {
    const DriverScript fresh = Walk();
    ExpectNoChinese(fresh, GameSandbox().Run(fresh.Text(), Args));

    GameSandbox later;
    later.ImportRecord(R"({"dayTime":"2026-03-01","money":100,"bait":5,"custId":4,"customerMaxIndex":5,)"
                       R"("custHunger":30,"unscaledFishes":[{"id":11001},{"id":11003}],)"
                       R"("scaledFishes":[{"id":11001,"value":5}],"albums":[11001,11003]})");
    const DriverScript script = LaterWalk();
    ExpectNoChinese(script, later.Run(script.Text(), Args));
}

TEST(IntegrationEnglish, AStartThatCannotUseTheDataFolderSaysSoInEnglish) {
    GameSandbox sandbox;
    std::filesystem::remove(sandbox.DataDir());
    std::ofstream(sandbox.DataDir()) << "a file, not a folder";
    DriverScript script;
    script.Line("until Tips/dialogObj/panel/btnOk timeout 5").Line("state texts", "dialog").Line("quit");
    const GameRun run = sandbox.Run(script.Text(), Args);
    ExpectNoChinese(script, run);
    EXPECT_NE(script.Answer(run, "dialog").find("Reason: It isn't a folder"), std::string::npos)
        << script.Answer(run, "dialog");
}

// The text of the first label at `path` in a `state texts` answer.
std::string LabelAt(const std::string& answer, const std::string& path) {
    if (answer.rfind("ok {", 0) != 0) return "no state: " + answer;
    const auto state = engine::Json::parse(answer.substr(3), nullptr, false);
    for (const auto& label : state["texts"])
        if (label["path"] == path) return label["text"];
    return "no label at " + path;
}

TEST(IntegrationEnglish, TheSettingsSwitchTheOpenGameToEnglishAndTheNextStartKeepsIt) {
    GameSandbox sandbox;
    DriverScript first;
    first.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
    first.Line("click MainView/**/ClickSetting").Line("wait 0.5").Line("state texts", "chinese");
    first.Line("click Canvas/SettingView/**/ClickLanguage_0").Line("state texts", "switched");
    first.Line("quit");
    const auto run = sandbox.Run(first.Text(), ChineseArgs);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::string title = "Canvas/SettingView/content/anim/title/Text";
    const std::string shop = "MainView/mainPanel/ClickShop/caption/Text";
    EXPECT_EQ(LabelAt(first.Answer(run, "chinese"), title), "设置");
    EXPECT_EQ(LabelAt(first.Answer(run, "chinese"), shop), "商店");
    // The answer right after the press: the popup on top and the screen under it alike.
    EXPECT_EQ(LabelAt(first.Answer(run, "switched"), title), "Settings");
    EXPECT_EQ(LabelAt(first.Answer(run, "switched"), shop), "Shop");
    EXPECT_TRUE(ChineseLabels(first.Answer(run, "switched")).empty())
        << ::testing::PrintToString(ChineseLabels(first.Answer(run, "switched")));

    // The device still says Chinese; the stored choice wins.
    DriverScript second;
    second.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5").Line("state texts", "restarted");
    second.Line("quit");
    const auto again = sandbox.Run(second.Text(), ChineseArgs);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(LabelAt(second.Answer(again, "restarted"), shop), "Shop");
    EXPECT_TRUE(ChineseLabels(second.Answer(again, "restarted")).empty());
}

TEST(IntegrationEnglish, AnUnknownStoredLanguageStartsInTheFirstColumnAndSaysSo) {
    GameSandbox sandbox;
    std::ofstream(sandbox.DataDir() / "prefs.json") << R"({"LanguageName": "Klingon"})";
    DriverScript script;
    script.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
    script.Line("click MainView/**/ClickSetting").Line("wait 0.5").Line("state texts", "settings");
    script.Line("quit");
    // The device says English, but a stored choice is read first.
    const auto run = sandbox.Run(script.Text(), Args);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("没有找到匹配的语言："), std::string::npos) << run.log;
    const std::string settings = script.Answer(run, "settings");
    EXPECT_EQ(LabelAt(settings, "MainView/mainPanel/ClickShop/caption/Text"), "商店");
    EXPECT_EQ(LabelAt(settings, "Canvas/SettingView/content/anim/title/Text"), "设置");
}
