// Every text fits its box: a player walks through every screen and popup, in Chinese and in
// English, on a 4:3 and a 21:9 window, and no label's text is wider or taller than the widget
// it is drawn on (labels do not shrink to fit: a longer text spills over its neighbours).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "ScreenWalk.h"
#include "engine/platform/Json.h"
#include "game/localization/TextFit.h"

namespace {

// Every label of one `state texts` answer whose text does not fit its box.
std::vector<std::string> Misfits(const std::string& answer) {
    if (answer.rfind("ok {", 0) != 0) return {"no state: " + answer};
    return TextMisfits(engine::Json::parse(answer.substr(3), nullptr, false)["texts"]);
}

void ExpectEveryTextFits(const DriverScript& script, const GameRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
    for (const std::string& label : script.Labels()) {
        const std::vector<std::string> misfits = Misfits(script.Answer(run, label));
        std::string listed;
        for (const std::string& line : misfits) listed += "\n  " + line;
        EXPECT_TRUE(misfits.empty()) << label << ":" << listed;
    }
}

struct Case {
    const char* size;
    const char* language;
};
const Case kCases[] = {{"1024x768", "ChineseSimplified"},
                       {"1024x768", "English"},
                       {"2520x1080", "ChineseSimplified"},
                       {"2520x1080", "English"}};

std::string Options(const Case& c) { return std::string("--size ") + c.size + " --lang " + c.language; }

}  // namespace

TEST(IntegrationTextFit, EveryTextOfEveryScreenFitsItsBox) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Options(c));
        const WalkRuns runs = RunBothWalks(Options(c));
        ExpectEveryTextFits(runs.fresh, runs.freshRun);
        ExpectEveryTextFits(runs.later, runs.laterRun);
    }
}

// What the two walks do not meet: the refusals of a cast with no bait and with a full bag (the
// toasts), a star box's contents, and an advertisement that fails to load.
TEST(IntegrationTextFit, TheToastsTheStarBoxAndTheAdvertisementFitTheirTexts) {
    std::string bag;
    for (int i = 0; i < 50; ++i) bag += std::string(i ? "," : "") + "{\"id\":11001}";
    const struct {
        const char* name;
        std::string record;
        std::vector<std::string> steps;
    } stops[] = {
        {"no bait",
         R"({"dayTime":"2026-03-01","money":100,"bait":0})",
         {"click MainView/mainPanel/action", "wait 0.3"}},
        {"bag full",
         R"({"dayTime":"2026-03-01","money":100,"bait":5,"unscaledFishes":[)" + bag + "]}",
         {"click MainView/mainPanel/action", "wait 0.3"}},
        {"star box",
         R"({"dayTime":"2026-03-01","money":100,"bait":5,"albums":[11001]})",
         {"click MainView/mainPanel/ClickAlbum", "wait 0.5", "click Canvas/AlbumView/**/box_1", "wait 0.5"}},
        {"advertisement failed",
         R"({"dayTime":"2026-03-01","money":100,"bait":0})",
         {"click MainView/mainPanel/ClickBait", "wait 0.5", "click Canvas/BaitView/**/btnConform", "wait 0.3"}},
    };
    for (const Case& c : kCases) {
        for (const auto& stop : stops) {
            SCOPED_TRACE(Options(c) + ", " + stop.name);
            GameSandbox sandbox;
            sandbox.ImportRecord(stop.record);
            DriverScript script;
            script.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
            for (const std::string& step : stop.steps) script.Line(step);
            script.Line("state texts", stop.name).Line("quit");
            ExpectEveryTextFits(script,
                                sandbox.Run(script.Text(), std::string(WalkArgs) + " --ads fail " + Options(c)));
        }
    }
}

TEST(IntegrationTextFit, TheDataFolderDialogFitsItsTexts) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Options(c));
        GameSandbox sandbox;
        std::filesystem::remove(sandbox.DataDir());
        std::ofstream(sandbox.DataDir()) << "a file, not a folder";
        DriverScript script;
        script.Line("until Tips/dialogObj/panel/btnOk timeout 5").Line("wait 0.5").Line("state texts", "dialog");
        script.Line("quit");
        ExpectEveryTextFits(script, sandbox.Run(script.Text(), Options(c)));
    }
}
