// The main screen at both ends of the supported shapes, 4:3 and 21:9, and at 16:9 between them:
// on deck at the fishing spot, on deck at the counter (feed-with-ad button shown) and during a
// cast, no widget leaves the screen or overlaps another, no world label on screen (the
// customer's name, the depth marks) lies behind a widget, and the rod stays in view, clear of
// the widgets. Every widget of the panels is read, so buttons added later are held to it too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunGame.h"
#include "engine/platform/Json.h"

namespace {

struct Box {
    std::string path;
    float x, y, w, h;
};

engine::Json Parsed(const std::string& answer) {
    EXPECT_EQ(answer.rfind("ok {", 0), 0u) << answer;
    return engine::Json::parse(answer.substr(3), nullptr, false);
}

std::vector<Box> BoxesOf(const engine::Json& list) {
    std::vector<Box> boxes;
    for (const auto& w : list) {
        const auto& r = w["rect"];
        boxes.push_back({w["path"], r[0], r[1], r[2], r[3]});
    }
    return boxes;
}

std::vector<Box> Boxes(const engine::Json& state, const char* kind) { return BoxesOf(state["hud"][kind]); }

std::vector<Box> Widgets(const engine::Json& state) { return Boxes(state, "widgets"); }

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every box inside the screen and clear of the others; each name of `mustShow` ends a box's path.
void ExpectBoxesTidy(const std::vector<Box>& boxes, const engine::Json& state,
                     const std::vector<std::string>& mustShow) {
    const float width = state["hud"]["screen"][0], height = state["hud"]["screen"][1];
    for (const std::string& name : mustShow) {
        const bool shown = std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
            return b.path.size() >= name.size() && b.path.compare(b.path.size() - name.size(), name.size(), name) == 0;
        });
        EXPECT_TRUE(shown) << name << " is on screen";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.w <= width && a.y + a.h <= height)
            << a.path << " leaves the screen: " << a.x << "," << a.y << " " << a.w << "x" << a.h;
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(a, boxes[j])) << a.path << " overlaps " << boxes[j].path;
    }
}

void ExpectTidy(const engine::Json& state, const std::string& where, const std::vector<std::string>& mustShow) {
    SCOPED_TRACE(where);
    const auto boxes = Widgets(state);
    ExpectBoxesTidy(boxes, state, mustShow);
    for (const Box& label : Boxes(state, "labels"))
        for (const Box& widget : boxes)
            EXPECT_FALSE(Overlap(label, widget)) << "the world label " << label.path << " is behind " << widget.path;
}

// From the rod to the counter ("at the counter") and back, then a cast ("casting").
void WalkToTheCounterAndCast(DriverScript& script) {
    script.Line("hold MainView/mainPanel/PressPlayerRight")
        .Line("wait 4")
        .Line("release MainView/mainPanel/PressPlayerRight")
        .Line("wait 0.5")
        .Line("state", "at the counter")
        .Line("hold MainView/mainPanel/PressPlayerLeft")
        .Line("wait 4")
        .Line("release MainView/mainPanel/PressPlayerLeft")
        .Line("wait 0.5")
        .Line("click MainView/mainPanel/action")
        .Line("wait 0.5")
        .Line("state", "casting")
        .Line("quit");
}

// The widgets of the popup's panel.
void ExpectPanelTidy(const engine::Json& state, const std::string& where, const std::vector<std::string>& mustShow) {
    SCOPED_TRACE(where);
    ExpectBoxesTidy(BoxesOf(state["hud"]["popup"]["widgets"]), state, mustShow);
}

}  // namespace

TEST(IntegrationHudLayout, NoWidgetOverlapsAnotherOrLeavesTheScreenFrom4x3To21x9) {
    for (const char* size : {"1024x768", "2520x1080", "1920x1080"}) {
        SCOPED_TRACE(size);
        GameSandbox sandbox;
        DriverScript script;
        script.Line("until MainView/mainPanel/action timeout 5")
            .Line("wait 0.5")
            .Line("state", "at the rod")
            .Line("node Scenery/Deck/Rod/rodTip", "rod tip");
        WalkToTheCounterAndCast(script);
        const auto run = sandbox.Run(script.Text(), std::string("--seed 3 --size ") + size);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;

        const auto atRod = Parsed(script.Answer(run, "at the rod"));
        ExpectTidy(atRod, "at the fishing spot",
                   {"action", "ClickNextCustomer", "ClickSetting", "ClickNotice", "btnDoubleBag", "maxDepth",
                    "ClickShop", "ClickBait"});
        EXPECT_TRUE(std::any_of(atRod["hud"]["labels"].begin(), atRod["hud"]["labels"].end(), [](const auto& l) {
            return l["path"].template get<std::string>().ends_with("textName");
        })) << "the customer's name is read";
        const auto atCounter = Parsed(script.Answer(run, "at the counter"));
        EXPECT_EQ(atCounter["main"]["actionIndex"], 3);
        ExpectTidy(atCounter, "at the counter", {"action", "feedWithAd", "ClickNextCustomer"});
        const auto casting = Parsed(script.Answer(run, "casting"));
        EXPECT_TRUE(casting["main"]["fishing"].get<bool>());
        ExpectTidy(casting, "during a cast", {"strip", "leftArrow", "rightArrow"});

        // The rod tip is on screen and no widget hides it.
        const auto tip = Parsed(script.Answer(run, "rod tip"));
        const float x = tip["screen"][0], y = tip["screen"][1];
        const float width = atRod["hud"]["screen"][0], height = atRod["hud"]["screen"][1];
        EXPECT_TRUE(x > 0 && x < width && y > 0 && y < height) << "rod tip at " << x << "," << y;
        for (const Box& b : Widgets(atRod))
            EXPECT_FALSE(x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h) << "the rod tip is under " << b.path;
    }
}

// At the smallest and the largest interface size, set in the settings popup as a player would, at
// 4:3 and 21:9: the settings' rows and the HUD on deck, at the counter and during a cast stay on
// screen and clear of each other; the size is still there after a restart.
TEST(IntegrationHudLayout, AtTheSmallestAndLargestInterfaceSizeTheSettingsAndTheHudStayWhole) {
    struct Case {
        const char* size;
        const char* button;
        int clicks;
        const char* shown;
    };
    const Case cases[] = {{"1024x768", "ClickUiScale_0", 1, "90%"},
                          {"1024x768", "ClickUiScale_1", 5, "150%"},
                          {"2520x1080", "ClickUiScale_0", 1, "90%"},
                          {"2520x1080", "ClickUiScale_1", 5, "150%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + c.shown);
        GameSandbox sandbox;
        DriverScript script;
        script.Line("until MainView/mainPanel/action timeout 5")
            .Line("wait 0.5")
            .Line("click MainView/**/ClickSetting")
            .Line("wait 0.5");
        for (int i = 0; i < c.clicks; ++i) script.Line(std::string("click Canvas/SettingView/**/uiScale/") + c.button);
        script.Line("wait 0.5")
            .Line("text Canvas/SettingView/**/uiScale/value/Text", "value")
            .Line("state", "settings")
            .Line("click Canvas/SettingView/**/Hide")
            .Line("wait 0.5")
            .Line("state", "at the rod");
        WalkToTheCounterAndCast(script);
        const auto run = sandbox.Run(script.Text(), std::string("--seed 3 --size ") + c.size);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.answers.size(), script.Lines()) << run.log;
        EXPECT_EQ(script.Answer(run, "value"), std::string("ok ") + c.shown);

        const auto settings = Parsed(script.Answer(run, "settings"));
        EXPECT_EQ(settings["hud"]["popup"]["view"], "SettingView");
        ExpectPanelTidy(settings, "the settings",
                        {"music", "sound", "language", "uiScale", "calmMotion", "highContrast", "Hide"});
        const float scale = settings["hud"]["uiScale"];
        if (std::string(c.shown) == "90%") {
            EXPECT_FLOAT_EQ(scale, 0.9f);
        } else {
            EXPECT_GE(scale, 1.0f);
        }
        ExpectTidy(Parsed(script.Answer(run, "at the rod")), "at the fishing spot",
                   {"action", "ClickSetting", "ClickShop", "ClickBait"});
        const auto atCounter = Parsed(script.Answer(run, "at the counter"));
        EXPECT_EQ(atCounter["main"]["actionIndex"], 3);
        ExpectTidy(atCounter, "at the counter", {"action", "feedWithAd"});
        ExpectTidy(Parsed(script.Answer(run, "casting")), "during a cast", {"leftArrow", "rightArrow"});

        DriverScript restart;
        restart.Line("until MainView/mainPanel/action timeout 5").Line("state hud", "reloaded").Line("quit");
        const auto again = sandbox.Run(restart.Text(), std::string("--size ") + c.size);
        ASSERT_EQ(again.exitCode, 0) << again.log;
        EXPECT_FLOAT_EQ(Parsed(restart.Answer(again, "reloaded"))["hud"]["uiScale"].get<float>(), scale)
            << "the size is read at start";
    }
}
