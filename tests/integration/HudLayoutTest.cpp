// The main screen at both ends of the supported shapes, 4:3 and 21:9, and at 16:9 between them:
// on deck at the fishing spot, on deck at the counter (feed-with-ad button shown) and during a
// cast, no widget leaves the screen or overlaps another, no world label on screen (the
// customer's name, the depth marks) lies behind a widget, and the rod stays in view, clear of
// the widgets. Every widget of the panels is read, so buttons added later are held to it too.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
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
            EXPECT_FALSE(Overlap(a, boxes[j])) << a.path << " overlaps " << boxes[j].path << ": " << a.y << "+" << a.h
                                               << " and " << boxes[j].y << "+" << boxes[j].h;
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
// 4:3, 16:9 and 21:9: the settings' rows and the HUD on deck, at the counter and during a cast stay
// on screen, clear of each other and of the world's labels; the size is still there after a restart.
TEST(IntegrationHudLayout, AtTheSmallestAndLargestInterfaceSizeTheSettingsAndTheHudStayWhole) {
    struct Case {
        const char* size;
        const char* button;
        int clicks;
        const char* shown;
    };
    const Case cases[] = {{"1024x768", "ClickUiScale_0", 1, "90%"},
                          {"1024x768", "ClickUiScale_1", 5, "150%"},
                          {"1920x1080", "ClickUiScale_1", 5, "150%"},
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

namespace {

// The interface size kept from an earlier session, so the walk meets the sea its seed promises.
void KeepSize(const GameSandbox& sandbox, int percent) {
    std::ofstream(sandbox.DataDir() / "prefs.json") << "{\"UiScale\": " << percent << "}";
}

// From a fresh start: the cast and its result, the scraping screen at the table, and every popup
// of the deck, each read while it is up as "<name>".
void EveryScreenOfANewGame(DriverScript& s) {
    s.Line("click MainView/mainPanel/action").Line("wait 1").Line("state hud", "casting");
    s.Line("until Canvas/ResultView/**/btnOK timeout 120").Line("wait 1").Line("state hud", "ResultView");
    s.Line("node Canvas/ResultView/content/anim", "ResultView panel");
    s.Line("click Canvas/ResultView/**/btnOK").Line("wait 1");
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 1.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state hud", "ScrapeView");
    s.Line("click ScrapeView/**/ClickClose").Line("wait 1");
    const struct {
        const char* open;
        const char* view;
        const char* close;
    } popups[] = {{"ClickShop", "ShopView", "Hide"},
                  {"ClickAlbum", "AlbumView", "ClickClose"},
                  {"ClickInventory_0", "InventoryView", "Hide"},
                  {"ClickBait", "BaitView", "ClickClose"},
                  {"ClickSetting", "SettingView", "Hide"},
                  {"ClickNotice", "Notice", "ClickClose"}};
    for (const auto& p : popups)
        s.Line(std::string("click MainView/**/") + p.open)
            .Line("wait 0.6")
            .Line("state hud", p.view)
            .Line(std::string("node Canvas/") + p.view + "/content/anim", std::string(p.view) + " panel")
            .Line(std::string("click Canvas/") + p.view + "/**/" + p.close)
            .Line("wait 0.6");
}

// Later in the game: the barnacle screen of a guest at the counter and the payment after it.
void TheBarnaclesAndThePayment(DriverScript& s) {
    s.Line("hold MainView/mainPanel/PressPlayerRight").Line("wait 4.5");
    s.Line("release MainView/mainPanel/PressPlayerRight").Line("wait 0.5");
    s.Line("click MainView/mainPanel/action").Line("wait 1.5").Line("state hud", "HelpView");
    s.Line("click HelpView/**/ClickClose_done").Line("wait 2").Line("state hud", "CoinRewardView");
}

constexpr const char* BarnacleGuest =
    R"({"dayTime":"2026-03-01","money":100,"bait":5,"custId":4,"customerMaxIndex":5,"custHunger":30,)"
    R"("unscaledFishes":[{"id":11001},{"id":11003}],"scaledFishes":[{"id":11001,"value":5}],"albums":[11001,11003]})";

}  // namespace

// At the smallest, the reference and the largest interface size, at 4:3, 16:9 and 21:9, the deck
// keeps its widgets clear of the world's labels, every popup and full-screen view a player opens
// keeps its widgets on screen and clear of each other, and the largest size really draws larger:
// the action button grows with it, to the whole size where the screen is 16:9 or wider.
TEST(IntegrationHudLayout, AtEveryInterfaceSizeEveryPopupAndScreenStaysWholeAndTheLargestIsLarger) {
    struct Case {
        const char* size;
        int percent;
        int seed;  // one whose first cast catches a fish to scrape
    };
    const Case cases[] = {{"1024x768", 90, 11},  {"1024x768", 100, 11},  {"1024x768", 150, 11},
                          {"1920x1080", 90, 11}, {"1920x1080", 100, 11}, {"1920x1080", 150, 12},
                          {"2520x1080", 90, 11}, {"2520x1080", 100, 11}, {"2520x1080", 150, 12}};
    std::map<std::string, std::map<int, float>> actionHeight;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " at " + std::to_string(c.percent) + "%");
        const std::string args =
            "--seed " + std::to_string(c.seed) + " --clock \"2026-03-01 09:00:00\" --lang English --size " + c.size;
        GameSandbox sandbox;
        KeepSize(sandbox, c.percent);
        DriverScript fresh;
        fresh.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5").Line("state hud", "deck");
        EveryScreenOfANewGame(fresh);
        fresh.Line("quit");
        const auto run = sandbox.Run(fresh.Text(), args);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ASSERT_EQ(run.answers.size(), fresh.Lines()) << run.log;

        const auto deck = Parsed(fresh.Answer(run, "deck"));
        EXPECT_NEAR(deck["hud"]["uiScale"].get<float>(), c.percent / 100.0f, 0.31f) << "the kept size is read";
        ExpectTidy(deck, "on deck", {"action", "ClickNextCustomer", "maxDepth"});
        for (const Box& b : Widgets(deck))
            if (b.path.ends_with("/action")) actionHeight[c.size][c.percent] = b.h;
        for (const char* view : {"ResultView", "ScrapeView", "ShopView", "AlbumView", "InventoryView", "BaitView",
                                 "SettingView", "Notice"}) {
            const auto state = Parsed(fresh.Answer(run, view));
            ASSERT_TRUE(state["hud"].contains("popup")) << view << " is up";
            EXPECT_EQ(state["hud"]["popup"]["view"], view);
            ExpectPanelTidy(state, view, {});
        }
        // On a 4:3 screen the album and the catch reflow (fewer columns, a shorter list) rather
        // than shrink: whole at the reference size, all but whole at the largest.
        if (std::string(c.size) == "1024x768")
            for (const char* view : {"AlbumView", "ResultView"}) {
                const float scale = Parsed(fresh.Answer(run, std::string(view) + " panel"))["scale"][0];
                EXPECT_GE(scale, c.percent > 100 ? 0.95f : 0.999f) << view;
            }

        GameSandbox later;
        later.ImportRecord(BarnacleGuest);
        KeepSize(later, c.percent);
        DriverScript guest;
        guest.Line("until MainView/mainPanel/action timeout 5").Line("wait 0.5");
        TheBarnaclesAndThePayment(guest);
        guest.Line("quit");
        const auto paid = later.Run(guest.Text(), args);
        ASSERT_EQ(paid.exitCode, 0) << paid.log;
        ASSERT_EQ(paid.answers.size(), guest.Lines()) << paid.log;
        for (const char* view : {"HelpView", "CoinRewardView"}) {
            const auto state = Parsed(guest.Answer(paid, view));
            ASSERT_TRUE(state["hud"].contains("popup")) << view << " is up";
            EXPECT_EQ(state["hud"]["popup"]["view"], view);
            ExpectPanelTidy(state, view, {});
        }
    }
    // 16:9 and 21:9 have the room for the whole size; 4:3 grows as far as the column, the walk
    // buttons and the action button fit side by side.
    const std::map<std::string, float> largest{{"2520x1080", 1.5f}, {"1920x1080", 1.5f}, {"1024x768", 1.2f}};
    for (const auto& [size, grown] : largest) {
        const auto& heights = actionHeight[size];
        ASSERT_GT(heights.at(100), 0) << size;
        EXPECT_NEAR(heights.at(150) / heights.at(100), grown, 0.02f) << size << ": the action button at 150 %";
        EXPECT_NEAR(heights.at(90) / heights.at(100), 0.9f, 0.01f) << size << ": and at 90 %";
    }
}
