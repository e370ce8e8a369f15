// The whole game in English: a player who starts it with --lang English walks through every
// screen and popup, and no label on screen shows a Chinese character.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "ScreenWalk.h"
#include "engine/platform/Json.h"
#include "game/localization/CjkText.h"

namespace {

const std::string Args = std::string(WalkArgs) + " --lang English";
// Starts the game in Chinese, so that a label in English can only come from the choice made in the
// settings.
const std::string ChineseArgs = std::string(WalkArgs) + " --lang ChineseSimplified";

// The language choice names each language in its own words.
bool OwnName(const std::string& path) {
    // Matches the end of the path, so the button is found wherever the popup sits in the tree. The
    // size test comes first because a shorter path would make the unsigned subtraction wrap
    // around.
    const std::string chinese = "/ClickLanguage_1/Text";
    return path.size() > chinese.size() && path.compare(path.size() - chinese.size(), chinese.size(), chinese) == 0;
}

// Every Chinese label of one `state texts` answer, as "path = text".
std::vector<std::string> ChineseLabels(const std::string& answer) {
    std::vector<std::string> found;
    // An answer that isn't a state comes back as one entry, so a caller that expects an empty list
    // fails on it instead of taking an error for a screen without Chinese.
    if (answer.rfind("ok {", 0) != 0) return {"no state: " + answer};
    // Skips the three characters of "ok " so that the text starts at the brace. The last argument
    // turns off exceptions for malformed JSON.
    const auto state = engine::Json::parse(answer.substr(3), nullptr, false);
    for (const auto& label : state["texts"]) {
        const std::string path = label["path"], text = label["text"];
        if (HasCjk(text) && !OwnName(path)) found.push_back(path + " = " + text);
    }
    return found;
}

// The ASSERTs leave only this helper, not the test that called it, so a failed first walk doesn't
// keep the second from being checked.
void ExpectNoChinese(const DriverScript& script, const GameRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    // Unlabelled steps count too: a click that found nothing would leave its screen unopened, and
    // the label check would then pass on the wrong screen.
    for (const std::string& answer : run.answers) ASSERT_EQ(answer.rfind("ok", 0), 0u) << answer << run.log;
    // Each label in the script must belong to a `state texts` line, as any other answer would be
    // listed as "no state".
    for (const std::string& label : script.Labels()) {
        const std::vector<std::string> chinese = ChineseLabels(script.Answer(run, label));
        std::string listed;
        for (const std::string& line : chinese) listed += "\n  " + line;
        EXPECT_TRUE(chinese.empty()) << label << ":" << listed;
    }
}

}  // namespace

TEST(IntegrationEnglish, NoScreenShowsChineseToAnEnglishPlayer) {
    const WalkRuns runs = RunBothWalks("--lang English");
    ExpectNoChinese(runs.fresh, runs.freshRun);
    ExpectNoChinese(runs.later, runs.laterRun);
}

TEST(IntegrationEnglish, AStartThatCannotUseTheDataFolderSaysSoInEnglish) {
    GameSandbox sandbox;
    // The folder has to go first, since a file can't be created under the name of an existing
    // directory. The temporary stream on the next line closes at the end of its statement, so the
    // file is complete before the game starts.
    std::filesystem::remove(sandbox.DataDir());
    std::ofstream(sandbox.DataDir()) << "a file, not a folder";
    DriverScript script;
    script.Line("until Tips/dialogObj/panel/btnOk timeout 5").Line("state texts", "dialog").Line("quit");
    const GameRun run = sandbox.Run(script.Text(), Args);
    // The dialog itself is also held to the no-Chinese rule; the check after it makes sure that
    // the reason shown is the expected one.
    ExpectNoChinese(script, run);
    EXPECT_NE(script.Answer(run, "dialog").find("Reason: It isn't a folder"), std::string::npos)
        << script.Answer(run, "dialog");
}

// The text of the first label at `path` in a `state texts` answer.
std::string LabelAt(const std::string& answer, const std::string& path) {
    // Failures come back as text rather than as an exception, so the caller's comparison fails and
    // prints what went wrong.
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
    // There is no wait between the press and the state, so labels that change only some time later
    // would fail here.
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
    // Goes over every label in the answer, where the two checks above look at one in the popup and
    // one on the main screen.
    EXPECT_TRUE(ChineseLabels(first.Answer(run, "switched")).empty())
        << ::testing::PrintToString(ChineseLabels(first.Answer(run, "switched")));

    // The device still says Chinese; the stored choice wins.
    DriverScript second;
    second.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5").Line("state texts", "restarted");
    second.Line("quit");
    // Uses the same sandbox as the first run, because the choice has to be found in its data
    // folder. A new sandbox would start in Chinese.
    const auto again = sandbox.Run(second.Text(), ChineseArgs);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    EXPECT_EQ(LabelAt(second.Answer(again, "restarted"), shop), "Shop");
    EXPECT_TRUE(ChineseLabels(second.Answer(again, "restarted")).empty());
}

TEST(IntegrationEnglish, AnUnknownStoredLanguageStartsInTheFirstColumnAndSaysSo) {
    GameSandbox sandbox;
    // Written before the first start, so the game meets the bad value while choosing its language.
    // The same name given with --lang is refused with exit code 2, but a stored one must not stop
    // the start.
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
    // Chinese is the expected result although the arguments ask for English: the unknown name
    // falls back to the first column, not to the language on the command line.
    EXPECT_EQ(LabelAt(settings, "MainView/mainPanel/ClickShop/caption/Text"), "商店");
    EXPECT_EQ(LabelAt(settings, "Canvas/SettingView/content/anim/title/Text"), "设置");
}
