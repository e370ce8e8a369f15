// Keyboard play: each key presses the button a finger would, only while that button is on
// screen, and popups take the keys away from the deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/main/MainViewFixture.h"
#include "ui/Notice.h"

TEST_F(MainViewTest, DesktopKeysHoldTheArrowsOfThePanelShown) {
    Build();
    struct Case {
        const char* key;
        bool fishing;
        int walk;           // on deck: the figure's walk direction while held
        const char* arrow;  // during a cast: the steering arrow, dimmed while held
    };
    const Case cases[] = {
        {"Left", false, -1, nullptr},   {"A", false, -1, nullptr},      {"Right", false, 1, nullptr},
        {"D", false, 1, nullptr},       {"Left", true, 0, "leftArrow"}, {"A", true, 0, "leftArrow"},
        {"D", true, 0, "rightArrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.fishing ? " fishing" : " deck"));
        view->GoFishing(c.fishing);
        const engine::Image* arrow =
            c.arrow ? world.FindPath(std::string("MainView/fishPanel/") + c.arrow)->GetComponent<engine::Image>()
                    : nullptr;
        const int clicks = Clicks();
        Key(c.key, true);
        EXPECT_EQ(Clicks() - clicks, 1) << "as a press of the button";
        Frames(5);
        EXPECT_EQ(player->direction, c.walk);
        if (arrow) {
            EXPECT_FLOAT_EQ(arrow->GetColor().a, 0.5f);
        }
        Key(c.key, false);
        EXPECT_EQ(player->direction, 0);
        if (arrow) {
            EXPECT_FLOAT_EQ(arrow->GetColor().a, 1.0f);
        }
    }
}

TEST_F(MainViewTest, DesktopKeyHeldAcrossACastStartReleasesTheWalk) {
    Build();
    Key("A", true);
    EXPECT_EQ(player->direction, -1);
    view->GoFishing(true);
    Frames(1);
    EXPECT_EQ(player->direction, 0);
    Key("A", false);
    EXPECT_FLOAT_EQ(view->leftArrow->GetColor().a, 1.0f) << "the key that walked does not steer";
}

TEST_F(MainViewTest, DesktopSpaceAndEnterPressTheOfferedAction) {
    Build();
    LinkAll();
    struct Case {
        const char* key;
        int zone;
        bool fishing;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"Space", 3, false, {"clickFeed"}},
        {"Return", 3, false, {"clickFeed"}},
        {"Space", 0, false, {}},
        {"Space", 3, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " zone " + std::to_string(c.zone));
        view->GoFishing(c.fishing);
        view->RefreshActionUI(c.zone);
        Frames(15);
        journal.clear();
        const int clicks = Clicks();
        Key(c.key, true);
        Key(c.key, false);
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(Clicks() - clicks, static_cast<int>(c.calls.size()));
    }
}

TEST_F(MainViewTest, DesktopEscapeClosesThePopupAndPopupsTakeTheDeckKeys) {
    Build();
    LinkAll();
    view->RefreshActionUI(3);
    Notice::Instance->Show();
    Frames(15);
    journal.clear();
    Key("Space", true);
    Key("Space", false);
    Key("Left", true);
    EXPECT_EQ(player->direction, 0);
    Key("Left", false);
    EXPECT_TRUE(journal.empty()) << "keys stay with the popup";

    const int clicks = Clicks();
    Key("Escape", true);
    Key("Escape", false);
    Frames(15);
    EXPECT_FALSE(Notice::Instance->Shown());
    EXPECT_EQ(Clicks() - clicks, 1) << "as the close button";
    Key("Space", true);
    EXPECT_EQ(journal, std::vector<std::string>{"clickFeed"});
}
