// The interface size row on a real window: at the largest size a window too narrow for it names
// the size it allows, in the player's language, in a line that fits its box; a language switch
// while the settings are up rewrites it at once.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/platform/Json.h"
#include "game/localization/TextFit.h"

namespace {

engine::Json Texts(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false)["texts"];
}

// The hint's text, or "" when no such label is on screen.
std::string HintIn(const engine::Json& texts) {
    for (const auto& label : texts)
        if (label["path"].get<std::string>().ends_with("uiScale/hint/Text")) return label["text"];
    return "";
}

// The labels of the settings popup only: the screen under the veil is another test's.
engine::Json SettingsLabels(const engine::Json& texts) {
    engine::Json out = engine::Json::array();
    for (const auto& label : texts)
        if (label["path"].get<std::string>().find("SettingView") != std::string::npos) out.push_back(label);
    return out;
}

}  // namespace

TEST(IntegrationScaleHint, ANarrowWindowNamesTheSizeItAllowsInEitherLanguage) {
    struct Case {
        const char* size;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {{"1024x768", "Up to 120% here", "此屏幕最多 120%"},
                          {"1728x1080", "Up to 135% here", "此屏幕最多 135%"},
                          {"1920x1080", "", ""},
                          {"2520x1080", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        GameSandbox sandbox;
        std::ofstream(sandbox.DataDir() / "prefs.json") << R"({"UiScale": 150})";
        DriverScript script;
        script.Line("until MainView/mainPanel/action timeout 5")
            .Line("wait 0.5")
            .Line("click MainView/**/ClickSetting")
            .Line("wait 0.6")
            .Line("text Canvas/SettingView/**/uiScale/value/Text", "value")
            .Line("state texts", "english")
            .Line("click Canvas/SettingView/**/ClickLanguage_1")
            .Line("wait 0.2")
            .Line("state texts", "chinese")
            .Line("quit");
        const auto run = sandbox.Run(script.Text(), std::string("--seed 3 --lang English --size ") + c.size);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
        EXPECT_EQ(script.Answer(run, "value"), "ok 150%") << "the row reads the choice";
        for (const auto& [label, hint] : {std::pair{"english", c.english}, std::pair{"chinese", c.chinese}}) {
            SCOPED_TRACE(label);
            const engine::Json texts = Texts(script.Answer(run, label));
            EXPECT_EQ(HintIn(texts), hint);
            std::string misfits;
            for (const std::string& line : TextMisfits(SettingsLabels(texts))) misfits += "\n  " + line;
            EXPECT_TRUE(misfits.empty()) << misfits;
        }
    }
}
