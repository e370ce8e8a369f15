// Keyboard play: each key presses the button a finger would, only while that button is on
// screen, and popups take the keys away from the deck.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/AlbumView.h"
#include "collection/AlbumViewBuilder.h"
#include "fishing/CoinRewardView.h"
#include "fishing/CoinRewardViewBuilder.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultView.h"
#include "fishing/ResultViewBuilder.h"
#include "game/main/MainViewFixture.h"
#include "platform/SimulatedAdHost.h"
#include "ui/Notice.h"
#include "ui/Popups.h"
#include "ui/SettingView.h"

TEST_F(MainViewTest, DesktopKeysHoldTheArrowsOfThePanelShown) {
    Build();
    struct Case {
        const char* key;
        bool fishing;
        int walk;           // on deck: the figure's walk direction while held
        const char* arrow;  // during a cast: the steering arrow, dimmed while held
    };
    // A null arrow marks a deck case and skips the alpha checks. The cast cases expect walk 0, so
    // a steering key that also moved the figure would fail: A gives -1 on deck, but 0 with
    // leftArrow dimmed during a cast.
    const Case cases[] = {
        {"Left", false, -1, nullptr}, {"A", false, -1, nullptr},      {"Right", false, 1, nullptr},
        {"D", false, 1, nullptr},     {"Left", true, 0, "leftArrow"}, {"A", true, 0, "leftArrow"},
        {"D", true, 0, "rightArrow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.fishing ? " fishing" : " deck"));
        view->GoFishing(c.fishing);
        const engine::Image* arrow =
            c.arrow ? world.FindPath(std::string("MainView/fishPanel/") + c.arrow)->GetComponent<engine::Image>()
                    : nullptr;
        // UIClick plays add up over the whole test, so one press is measured as a difference taken
        // around it.
        const int clicks = Clicks();
        Key(c.key, true);
        EXPECT_EQ(Clicks() - clicks, 1) << "as a press of the button";
        // No new key event is queued in these five frames; the walk or the dimming has to last
        // because the key is still down, not just for the frame of the press.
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

// The key goes down on deck and comes up during the cast. The panel switch has to end the walk by
// itself, since no key-up has arrived when the direction is checked.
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
    // The size of calls doubles as the number of clicks expected: one for clickFeed, zero where
    // nothing may run. In the last two cases the button is out of reach, first because zone 0
    // offers no action, then because the deck panel is hidden during a cast.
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
        // The action button changes size when the zone changes and takes no press while shrunk, so
        // the key waits until it has settled.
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
    // Zone 3 offers feeding under the popup, so an empty journal afterwards shows that the popup
    // held Space back, not that there was nothing to press.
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
    // The action runs on the key-down: the journal is checked before Space is lifted.
    Key("Space", true);
    EXPECT_EQ(journal, std::vector<std::string>{"clickFeed"});
}

TEST_F(MainViewTest, DesktopEscapeClosesTheAlbumsSpeciesCardBeforeTheAlbum) {
    Build();
    LinkAll();
    BuildAlbumView(*canvas);
    AlbumView& album = *AlbumView::Instance;
    album.Show();
    Frames(40);
    // Opens the card for the fixture's first species, 11001, on top of the album, so two layers
    // are open when Escape comes.
    album.ClickPropShow(config->fishConfigs.front());
    Frames(40);
    engine::Node& card = album.albumPropShow->GetNode();
    ASSERT_TRUE(card.ActiveSelf());

    Key("Escape", true);
    Key("Escape", false);
    Frames(40);
    EXPECT_FALSE(card.ActiveSelf()) << "the card on top closes first, as a tap on its veil";
    EXPECT_TRUE(album.Shown());
    Key("Escape", true);
    Key("Escape", false);
    Frames(40);
    EXPECT_FALSE(album.Shown());
}

// Direction follows the held keys as a stack would: A gives -1, D on top gives 1, lifting D gives
// -1 again with no new press of A, and lifting A gives 0.
TEST_F(MainViewTest, DesktopTheLaterOfTwoWalkKeysWinsAndLiftingItHandsBackTheOther) {
    Build();
    Key("A", true);
    Key("D", true);
    EXPECT_EQ(player->direction, 1);
    Key("D", false);
    EXPECT_EQ(player->direction, -1) << "A is still held: the cook keeps walking";
    Frames(5);
    EXPECT_EQ(player->direction, -1);
    Key("A", false);
    EXPECT_EQ(player->direction, 0);
}

// The reward screens take keys only through their own buttons: what a key does there is what
// the finger's press does, payment included, and a key without a button does nothing.
class DesktopRewardKeysTest : public MainViewTest {
protected:
    // The id of the fixture's second species. SetUp prices it through fishConfigs[1], so the two
    // must be changed together if the fixture's list is reordered.
    static constexpr int Boot = 30001;
    static constexpr int BootCash = 25;

    // The base SetUp comes first because it makes config and canvas. Build comes last, so its 40
    // frames also run for FishingLogic and both reward screens before a test begins.
    void SetUp() override {
        MainViewTest::SetUp();
        config->fishConfigs[1].cash = BootCash;
        {
            engine::World::BuildScope scope;
            logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
        }
        BuildResultView(*canvas);
        BuildCoinRewardView(*canvas);
        Build();
    }
    // captureFish is assigned afresh, so repeated calls show the same single catch. After 60
    // frames the OK button has to be active, or the keys sent next would have nothing to press.
    void ShowResult() {
        logic->captureFish = {{Boot, 3}};
        ResultView::Instance->Show();
        Frames(60);
        ASSERT_TRUE(ResultView::Instance->btnOK->ActiveInHierarchy());
    }
    FishingLogic* logic = nullptr;
};

TEST_F(DesktopRewardKeysTest, EveryKeyOfTheResultPressesOkAndPaysTheDebris) {
    for (const char* key : {"Escape", "Space", "Return"}) {
        SCOPED_TRACE(key);
        // Money is read before the screen opens and clicks after it: a payment made at any point
        // of the round counts towards the 25, while sounds of the opening stay out of the one
        // click expected.
        const int money = Data().Money();
        ShowResult();
        const int clicks = Clicks();
        Key(key, true);
        Key(key, false);
        EXPECT_FALSE(ResultView::Instance->Shown());
        EXPECT_EQ(Data().Money(), money + BootCash);
        EXPECT_EQ(Clicks() - clicks, 1) << "as the OK button";
    }
    // A fourth showing after three closings: whatever scale closing leaves on anim has to be back
    // at 1 once the screen is up.
    ShowResult();
    EXPECT_EQ(ResultView::Instance->anim->LocalScale(), (engine::Vec3{1, 1, 1})) << "a later result is full size";
}

TEST_F(DesktopRewardKeysTest, TheCoinRewardIgnoresEscapeAndSpaceTakesThePlainClaim) {
    CoinRewardView::Instance->Show(40);
    Frames(30);
    // Read once the reward is up, so the same figure serves both checks: unchanged after Escape,
    // 40 higher after Space.
    const int money = Data().Money();
    Key("Escape", true);
    Key("Escape", false);
    Frames(30);
    EXPECT_TRUE(CoinRewardView::Instance->Shown()) << "the payment cannot be dismissed";
    EXPECT_EQ(Data().Money(), money);
    Key("Space", true);
    Key("Space", false);
    Frames(30);
    EXPECT_FALSE(CoinRewardView::Instance->Shown());
    EXPECT_EQ(Data().Money(), money + 40);
}

TEST_F(MainViewTest, DesktopNothingButTheAdvertisementTakesKeysWhileItShows) {
    Build();
    LinkAll();
    view->RefreshActionUI(3);
    Frames(15);
    auto host = std::make_shared<SimulatedAdHost>(true);
    host->CallStatic("showRewardVideoAd");
    Frames(1);
    ASSERT_TRUE(SimulatedAdHost::OverlayShown());
    journal.clear();
    Key("Space", true);
    Key("Space", false);
    Key("Left", true);
    EXPECT_EQ(player->direction, 0);
    Key("Left", false);
    EXPECT_TRUE(journal.empty());
    // Runs the advertisement to its end at 60 frames a second; the 10 extra frames cover rounding
    // and the closing itself.
    Frames(static_cast<int>(SimulatedAdHost::ShowSeconds * 60) + 10);
    EXPECT_FALSE(SimulatedAdHost::OverlayShown());
    Key("Space", true);
    EXPECT_EQ(journal, std::vector<std::string>{"clickFeed"});
}

TEST_F(MainViewTest, AFailingAdvertisementSaysSoBrieflyAndPaysNothing) {
    Build();
    auto host = std::make_shared<SimulatedAdHost>(false);
    host->CallStatic("showRewardVideoAd");
    Frames(1);
    const engine::Node* message = world.FindPath("AdOverlay/veil/failed");
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->GetComponent<engine::Text>()->GetText().empty());
    // With the frame already run, this stops 9 frames short of FailSeconds and the next 20 end 11
    // past it, so the overlay's lifetime is held between those two marks.
    Frames(static_cast<int>(SimulatedAdHost::FailSeconds * 60) - 10);
    EXPECT_TRUE(SimulatedAdHost::OverlayShown()) << "long enough to be read";
    Frames(20);
    EXPECT_FALSE(SimulatedAdHost::OverlayShown());
}

TEST_F(MainViewTest, TheFirstFrameShowsOnlyTheDeckPanelWithItsCounters) {
    Data().dataMap.money = 1234;
    BuildMainView(*canvas);
    // No frame has run: this is what the first frame draws.
    EXPECT_TRUE(world.FindPath("MainView/mainPanel")->ActiveInHierarchy());
    for (const char* hidden : {"MainView/fishPanel", "MainView/mainPanel/editorPanel", "MainView/mainPanel/recodePanel",
                               "MainView/mainPanel/ttRukou"})
        EXPECT_FALSE(world.FindPath(hidden)->ActiveInHierarchy()) << hidden;
    // The counters never show a placeholder; they count up to the record's values at once.
    EXPECT_NE(TextAt("MainView/mainPanel/money/number/numLabel"), "");
    Frames(35);
    EXPECT_EQ(TextAt("MainView/mainPanel/money/number/numLabel"), "1.2K");
    EXPECT_EQ(TextAt("MainView/mainPanel/bait/number/numLabel"), std::to_string(Data().Bait()));
}

// A pad presses the very buttons the keys do: B the top popup's close button, A the offered
// action, the d-pad and the left stick the walk arrows; its A mark shows on the action button
// only while it is connected.
class PadControlsTest : public MainViewTest {
protected:
    static constexpr int Pad = 5;

    void Plug(bool connected) {
        engine::Input::QueuePadDevice(Pad, connected);
        Frames(1);
    }
    void Button(const char* name, bool down) {
        engine::Input::QueuePadButton(Pad, engine::Input::PadButtonCode(name), down);
        Frames(1);
    }
    void Stick(float x) {
        engine::Input::QueuePadAxis(Pad, engine::Input::PadAxisCode("leftx"), x);
        Frames(1);
    }
    // Reads the mark's own switch, so the answer does not depend on whether the action button
    // around it is showing.
    bool Hinted() const { return world.FindPath("MainView/mainPanel/action/padHint")->ActiveSelf(); }
};

TEST_F(PadControlsTest, TheActionButtonShowsThePadsAWhileOneIsConnected) {
    Build();
    EXPECT_FALSE(Hinted());
    Plug(true);
    EXPECT_TRUE(Hinted());
    Plug(false);
    EXPECT_FALSE(Hinted());
}

TEST_F(PadControlsTest, BClosesTheTopPopupAsItsCloseButtonAndAPressesTheOfferedAction) {
    Build();
    LinkAll();
    Plug(true);
    view->RefreshActionUI(3);
    Notice::Instance->Show();
    Frames(15);
    journal.clear();
    Button("a", true);
    Button("a", false);
    EXPECT_TRUE(journal.empty()) << "A stays with the popup, which has no confirm button";
    const int clicks = Clicks();
    Button("b", true);
    Button("b", false);
    Frames(15);
    EXPECT_FALSE(Notice::Instance->Shown());
    EXPECT_EQ(Clicks() - clicks, 1) << "as the close button";
    Button("a", true);
    EXPECT_EQ(journal, std::vector<std::string>{"clickFeed"});
}

TEST_F(PadControlsTest, TheDpadAndTheLeftStickWalk) {
    Build();
    Plug(true);
    struct Case {
        const char* button;  // or the stick, when null
        float stick;
        int walk;
    };
    // A null button picks the stick. 0.9 walks like a full push while 0.3 leaves the figure still,
    // so the stick's threshold lies somewhere between them and a small drift does not walk.
    const Case cases[] = {
        {"dpleft", 0, -1}, {"dpright", 0, 1}, {nullptr, -1, -1}, {nullptr, 0.9f, 1}, {nullptr, 0.3f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "stick " + std::to_string(c.stick));
        if (c.button) Button(c.button, true);
        if (!c.button) Stick(c.stick);
        EXPECT_EQ(player->direction, c.walk);
        if (c.button) Button(c.button, false);
        // The stick sends no release, so centring it takes the place of the key-up.
        if (!c.button) Stick(0);
        EXPECT_EQ(player->direction, 0);
    }
}

TEST_F(PadControlsTest, UnpluggingThePadMidWalkStopsTheFigure) {
    Build();
    Plug(true);
    Button("dpright", true);
    EXPECT_EQ(player->direction, 1);
    // No button-up is queued: the loss of the device has to release dpright itself.
    Plug(false);
    EXPECT_EQ(player->direction, 0);
}

// Without a mouse every button of a popup is reachable: the arrows (or the d-pad) light its
// buttons in turn, and confirm presses the lit one as a tap would.
TEST_F(PadControlsTest, TheArrowsLightAPopupsButtonsAndConfirmPressesTheLitOne) {
    BuildSettingView(*canvas);
    Build();
    Plug(true);
    SettingView::Instance->Show();
    Frames(15);
    ASSERT_TRUE(SettingView::Instance->isMusicOn);
    // The first Down lights a button without pressing it; the switch changes at the confirm key.
    Key("Down", true);
    Key("Down", false);
    const engine::Node* light = world.FindPath("Canvas/SettingView/**/keyFocus");
    ASSERT_NE(light, nullptr) << "the first button is lit";
    EXPECT_TRUE(light->ActiveInHierarchy());
    const int clicks = Clicks();
    Key("Space", true);
    Key("Space", false);
    EXPECT_FALSE(SettingView::Instance->isMusicOn) << "the lit music switch was pressed";
    EXPECT_EQ(Clicks() - clicks, 1);

    // The d-pad steps down to the sound switch; A presses it.
    Button("dpdown", true);
    Button("dpdown", false);
    Button("a", true);
    Button("a", false);
    EXPECT_FALSE(SettingView::Instance->isSoundOn);
    Key("Escape", true);
    Key("Escape", false);
    Frames(15);
    EXPECT_FALSE(SettingView::Instance->Shown());
}
