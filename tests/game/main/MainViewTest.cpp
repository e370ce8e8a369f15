// The main screen: label formats, the context action and its icons, the two panels, the debug
// panel, the bag expansion through the ad facade, and presses of screens not built yet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/MainViewState.h"
#include "economy/WallHoldCue.h"
#include "engine/app/Application.h"
#include "engine/driver/Driver.h"
#include "fishing/FishingLogic.h"
#include "game/main/MainViewFixture.h"
#include "platform/IAdsBridge.h"
#include "services/EventKeys.h"

namespace {

// An ad backend that fails every rewarded request with its error text.
class RefusingAds : public IAdsBridge {
public:
    void ShowAppOpen(AdKeys) override {}
    void ShowInterstitial(AdKeys) override {}
    // Fails inside the call itself, before the requester gets control back, and drops the reward
    // callback. The key is noted first, so a request without a failure callback is recorded too.
    void ShowReward(AdKeys key, RewardAction, FailedAction failed) override {
        keys.push_back(key);
        if (failed) failed("广告加载失败");
    }
    void ShowBanner(AdKeys) override {}
    void HideBanner(AdKeys) override {}
    void HideAllBanner() override {}
    void ShowCustomAd(AdKeys) override {}
    void HideCustomAd(AdKeys) override {}
    void HideAllCustomAd() override {}
    std::vector<AdKeys> keys;
};

}  // namespace

TEST_F(MainViewTest, LabelsShowTheirFormats) {
    Build();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* path;
        const char* text;
    };
    // The cases run in order on one view and one record. Capacity 30, set by the two-expansions
    // case, carries over: AddBagCapacity makes it 40 for the bag case and 50 for the meat case, so
    // moving a case changes the texts expected after it.
    const Case cases[] = {
        {"timer one decimal", [&] { view->SetTimer(12.345f); }, "MainView/fishPanel/**/tTimer", "12.3s"},
        {"depth and line", [&] { view->SetDepth(37, 120); }, "MainView/fishPanel/**/tDepth", "37/120 m"},
        {"catch and capacity", [&] { view->SetFishCount(3, 5); }, "MainView/fishPanel/**/tMaxFish", "3/5"},
        {"no expansion yet", [&] { view->RefreshUI(); }, "MainView/mainPanel/btnDoubleBag/**/tCapAdCount", "0/4"},
        {"two expansions",
         [&] {
             Data().dataMap.bagCapacity = 30;
             view->RefreshUI();
         },
         "MainView/mainPanel/btnDoubleBag/**/tCapAdCount", "2/4"},
        {"deepest depth",
         [&] {
             Data().SetMaxDepth(37);
             view->RefreshUI();
         },
         "MainView/mainPanel/**/tMaxDepth", ": <color=#E37D23>37</color> m"},
        {"money formatted", [&] { Data().AddMoney(12345); }, "MainView/mainPanel/money/**/numLabel", "12.3K"},
        {"bait", [&] { Data().SetBait(3); }, "MainView/mainPanel/bait/**/numLabel", "3"},
        {"bag of capacity",
         [&] {
             FillBag(2);
             Data().AddBagCapacity();
         },
         "MainView/mainPanel/fish/**/numLabel", "2/40"},
        {"meat of capacity",
         [&] {
             FillMeat(1);
             Data().AddBagCapacity();
         },
         "MainView/mainPanel/meat/**/numLabel", "1/50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act();
        Frames(35);  // the counters count up for half a second
        EXPECT_EQ(TextAt(c.path), c.text);
    }
}

TEST_F(MainViewTest, BagButtonShowsBelowTheLargestBag) {
    Build();
    // The label counts steps of 10 above the first 10: 40 gives (40 - 10) / 10 = 3 of 4. At 50 all
    // four are used and the button goes.
    for (const auto& [capacity, shown, label] :
         {std::tuple{10, true, "0/4"}, std::tuple{40, true, "3/4"}, std::tuple{50, false, "4/4"}}) {
        SCOPED_TRACE(capacity);
        Data().dataMap.bagCapacity = capacity;
        view->RefreshUI();
        EXPECT_EQ(Active("MainView/mainPanel/btnDoubleBag"), shown);
        EXPECT_EQ(view->tCapAdCount->GetText(), label);
    }
}

TEST_F(MainViewTest, ZonesSetTheActionItsIconAndTheFeedAdButton) {
    Build();
    struct Case {
        int zone;
        bool needHelp;
        int actionIndex;
        bool feedWithAd;
        int feedBubble;  // the action icon the deck figure's feed bubble is given; 0 none
    };
    // Zones 1 and 2 map to the action of the same number; zone 3 gives 3, or 4 when the customer
    // needs help. The feed bubble ignores which zone it is and follows needHelp, 4 or 3, with
    // nothing in zone 0. The advertisement button goes with action 3 alone.
    const Case cases[] = {
        {1, false, 1, false, 3}, {2, true, 2, false, 4},  {3, false, 3, true, 3},
        {3, true, 4, false, 4},  {0, false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone * 10 + c.needHelp);
        // Emptied so that the bubble checked below was set by this pass and not left from the last
        // one.
        player->feedIcon->SetSprite(nullptr);
        status->needHelp = c.needHelp;
        const auto before = view->actionIcon->GetSprite();
        view->RefreshActionUI(c.zone);
        Frames(15);
        EXPECT_EQ(view->actionIndex, c.actionIndex);
        EXPECT_EQ(Active("MainView/mainPanel/feedWithAd"), c.feedWithAd);
        EXPECT_FLOAT_EQ(view->action->LocalScale().x, c.zone == 0 ? 0.0f : 1.0f);
        EXPECT_EQ(view->actionIcon->GetSprite(), c.zone == 0 ? before : view->actions[c.actionIndex])
            << "leaving a zone keeps the icon";
        EXPECT_EQ(FeedBubble(), c.feedBubble ? view->actions[c.feedBubble] : nullptr);
    }
}

TEST_F(MainViewTest, NewCustomerAtTheCounterSwitchesFeedAndHelpInPlace) {
    Build();
    view->RefreshActionUI(3);
    // The zone stays 3 and no frame is run between the change and the checks, so the swap has to
    // be complete when JustSetFeedIcon returns. Starting with true makes the first pass a change
    // from the feeding set above.
    for (const bool help : {true, false, true}) {
        status->needHelp = help;
        view->JustSetFeedIcon();
        EXPECT_EQ(view->actionIndex, help ? 4 : 3);
        EXPECT_EQ(view->actionIcon->GetSprite(), view->actions[help ? 4 : 3]);
        EXPECT_EQ(Active("MainView/mainPanel/feedWithAd"), !help);
        EXPECT_EQ(FeedBubble(), view->actions[help ? 4 : 3]);
    }
}

TEST_F(MainViewTest, ActionButtonRunsTheActionOfTheZone) {
    Build();
    LinkAll();
    {
        // Zone 1 hands over to FishingLogic, which the fixture does not create; the full-bag toast
        // of the first case depends on it being there.
        engine::World::BuildScope scope;
        world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
    }
    Frames(1);
    struct Case {
        const char* name;
        int zone;
        bool needHelp;
        int fish, meat;
        const char* tip;
        std::vector<std::string> calls;
        bool viewShown;
    };
    // 10 is the starting capacity of both stores. The second case breaks two conditions, no fish
    // and no room for meat, and expects the toast about fish, which fixes the order of the checks;
    // the fourth, with 1 fish and 9 meat, is the nearest that passes.
    const Case cases[] = {
        {"fishing with a full bag asks the cast", 1, false, 10, 0, "背包已达上限", {}, true},
        {"scraping an empty bag, meat full", 2, false, 0, 10, "没有鱼可刮", {}, true},
        {"scraping with the meat store full", 2, false, 1, 10, "鱼肉已达上限", {}, true},
        {"scraping opens its screen", 2, false, 1, 9, nullptr, {"showScrape", "tourist(2)"}, false},
        {"feeding", 3, false, 0, 0, nullptr, {"clickFeed"}, true},
        {"helping", 3, true, 0, 0, nullptr, {"clickHelp"}, true},
        {"no zone", 0, false, 0, 0, nullptr, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The scraping case leaves the view hidden, so the next pass has to bring it back.
        view->Show();
        Data().dataMap.unscaledFishes.clear();
        Data().dataMap.scaledFishes.clear();
        FillBag(c.fish);
        FillMeat(c.meat);
        status->needHelp = c.needHelp;
        view->RefreshActionUI(c.zone);
        Frames(15);
        // Entries from setting up the pass are dropped; the comparison below is with the whole
        // journal, so one call too many fails as well.
        journal.clear();
        const int clicks = Clicks();
        Click("MainView/mainPanel/action");
        Frames(31);  // past the toasts' gap
        EXPECT_EQ(Clicks() - clicks, c.zone == 0 ? 0 : 1) << "a shrunk button takes no press";
        if (c.tip) {
            EXPECT_EQ(Shown(c.tip), 1);
        }
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(view->Shown(), c.viewShown);
    }
}

TEST_F(MainViewTest, NoActionDuringACast) {
    Build();
    LinkAll();
    view->RefreshActionUI(3);
    journal.clear();
    status->isFishing = true;
    // Called directly, with the deck panel still up, so the refusal must come from isFishing
    // inside the method and not from a hidden button.
    view->ClickGoFishing();
    EXPECT_TRUE(journal.empty());
}

TEST_F(MainViewTest, CastSwitchesBetweenDeckAndFishingPanels) {
    Build();
    EXPECT_TRUE(Active("MainView/mainPanel"));
    EXPECT_FALSE(Active("MainView/fishPanel"));
    FishingLogic::Screens screens;
    BindCastScreens(screens);
    for (const bool fishing : {true, false, true}) {
        screens.goFishing(fishing);
        EXPECT_EQ(Active("MainView/mainPanel"), !fishing);
        EXPECT_EQ(Active("MainView/fishPanel"), fishing);
    }
    screens.setDepth(5, 300);
    screens.setFishCount(1, 5);
    // 29.96 is rounded to one decimal, giving 30.0 and not 29.9.
    screens.setTimer(29.96f);
    EXPECT_EQ(view->tDepth->GetText(), "5/300 m");
    EXPECT_EQ(view->tMaxFish->GetText(), "1/5");
    EXPECT_EQ(view->tTimer->GetText(), "30.0s");
}

TEST_F(MainViewTest, HeldSteeringArrowDimsAndShrinksUntilLifted) {
    Build();
    view->GoFishing(true);
    for (const char* side : {"leftArrow", "rightArrow"}) {
        SCOPED_TRACE(side);
        const std::string path = std::string("MainView/fishPanel/") + side;
        engine::Image* arrow = world.FindPath(path)->GetComponent<engine::Image>();
        Hold(path, true);
        EXPECT_FLOAT_EQ(arrow->GetColor().a, 0.5f);
        EXPECT_FLOAT_EQ(arrow->GetNode().LocalScale().x, 0.8f);
        Hold(path, false);
        EXPECT_FLOAT_EQ(arrow->GetColor().a, 1.0f);
        EXPECT_FLOAT_EQ(arrow->GetNode().LocalScale().x, 1.0f);
    }
    // Pressed and not lifted: leaving and re-entering the cast has to undo the dimming, since the
    // lift that would do it has not come.
    view->PressLeft(true);
    view->GoFishing(false);
    view->GoFishing(true);
    EXPECT_FLOAT_EQ(view->leftArrow->GetColor().a, 1.0f)
        << "a cast that ended under a finger starts the next unpressed";
}

TEST_F(MainViewTest, DebugPanelOnlyWithDebugCommands) {
    for (const bool debug : {false, true}) {
        SCOPED_TRACE(debug);
        SetDebugCommands(debug);
        Build();
        EXPECT_EQ(Active("MainView/mainPanel/editorPanel"), debug);
        EXPECT_FALSE(Active("MainView/**/recodePanel"));
        EXPECT_FALSE(Active("MainView/**/ttRukou"));
        EXPECT_FALSE(Active("MainView/**/recordIcon"));
        // The old view goes before the second Build, so that the paths beginning with MainView
        // find the new one.
        world.Destroy(view->GetNode());
        Frames(1);
    }
}

TEST_F(MainViewTest, DebugCommandsChangeTheBagAndMeatWithoutSaving) {
    SetDebugCommands(true);
    Build();
    FillMeat(2);
    struct Case {
        const char* button;
        const char* tip;
        std::vector<int> bag;
        int meat;
    };
    // The effects add up from case to case. Of the fixture's four species just the two of type 1,
    // 11001 and 11002, enter the bag, in the list's order; the meat count falls from 2 to 0 in the
    // second case and stays there.
    const Case cases[] = {
        {"ClickAddFish", "添加了所有类型的鱼", {11001, 11002}, 2},
        {"ClickClearMeat", "清空了肉", {11001, 11002}, 0},
        {"ClickClearFish", "清空了鱼", {}, 0},
        {"ClickAddBait", "添加了5个鱼饵", {}, 0},
    };
    const int bait = Data().Bait();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Click(std::string("MainView/mainPanel/editorPanel/") + c.button);
        // Longer than the half-second gap between toasts, so the next case's toast is not held
        // back.
        Frames(31);
        std::vector<int> bag;
        for (const auto& f : Data().FishDatas()) bag.push_back(f.id);
        EXPECT_EQ(bag, c.bag);
        EXPECT_EQ(Data().FishMeatCount(), c.meat);
        EXPECT_EQ(Shown(c.tip), 1);
    }
    EXPECT_EQ(Data().Bait(), bait + 5);
    EXPECT_EQ(Data().dataMap.albums, (std::vector<int>{11001, 11002})) << "added fish enter the album";
    EXPECT_FALSE(std::filesystem::exists(root / "data" / Data().dataPath));
}

TEST_F(MainViewTest, BagExpansionWithoutAdBackendRewardsAtOnceAndSaves) {
    Build();
    // With no backend set on AdsBridge the reward is granted within the click. Capacities run 20,
    // 30, 40, 50, and after the fourth the button is gone.
    for (int expansion = 1; expansion <= 4; ++expansion) {
        Click("MainView/mainPanel/btnDoubleBag");
        EXPECT_EQ(Data().MaxBagCapacity(), 10 + 10 * expansion);
        EXPECT_EQ(view->tCapAdCount->GetText(), fmt::format("{}/4", expansion));
    }
    EXPECT_FALSE(Active("MainView/mainPanel/btnDoubleBag"));
    EXPECT_EQ(TextAt("MainView/mainPanel/fish/**/numLabel"), "0/50");
    view->ClickDoubleBag();
    EXPECT_EQ(Data().MaxBagCapacity(), 50) << "a late reward does not grow the bag past its largest";

    // The record in memory is replaced by a blank one before loading, so 50 can come from nowhere
    // but the saved file.
    Data().dataMap = DataMap{};
    Data().LoadData("local", "");
    EXPECT_EQ(Data().MaxBagCapacity(), 50) << "each reward was saved";
}

TEST_F(MainViewTest, FailedBagAdvertisementToastsItsErrorAndKeepsTheBag) {
    Build();
    RefusingAds ads;
    // The bridge keeps the address, so the backend has to outlive the click; TearDown sets the
    // pointer back to null for the next test.
    AdsBridge::Instance().ads = &ads;
    Click("MainView/mainPanel/btnDoubleBag");
    EXPECT_EQ(ads.keys, std::vector<AdKeys>{AdKeys::key1});
    EXPECT_EQ(Shown("广告加载失败"), 1);
    EXPECT_EQ(Data().MaxBagCapacity(), 10);
    EXPECT_EQ(view->tCapAdCount->GetText(), "0/4");
}

// LinkAll is not called, so the links stay empty and a press must cope with that: click sound,
// view still up, record unchanged.
TEST_F(MainViewTest, ButtonsOfScreensNotBuiltYetOnlyClick) {
    Build();
    const std::string before = Data().dataMap.ToJson().dump();
    for (const char* button :
         {"ClickShop", "ClickAlbum", "ClickInventory_0", "ClickInventory_1", "ClickBait", "ClickNextCustomer"}) {
        SCOPED_TRACE(button);
        const int clicks = Clicks();
        Click(std::string("MainView/mainPanel/") + button);
        EXPECT_EQ(Clicks() - clicks, 1);
        EXPECT_TRUE(view->Shown());
    }
    Hold("MainView/mainPanel/PressPlayerLeft", true);
    Hold("MainView/mainPanel/PressPlayerLeft", false);
    EXPECT_EQ(Data().dataMap.ToJson().dump(), before);
}

TEST_F(MainViewTest, ButtonsReachTheirScreensOnce) {
    Build();
    LinkAll();
    struct Case {
        const char* button;
        std::vector<std::string> calls;
    };
    // The shop button makes two calls, and their order is part of the check: tourist(4) before
    // showShop.
    const Case cases[] = {
        {"ClickShop", {"tourist(4)", "showShop"}},
        {"ClickAlbum", {"showAlbum"}},
        {"ClickInventory_0", {"showInventory(0)"}},
        {"ClickInventory_1", {"showInventory(1)"}},
        {"ClickBait", {"showBait"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        journal.clear();
        const int clicks = Clicks();
        Click(std::string("MainView/mainPanel/") + c.button);
        EXPECT_EQ(journal, c.calls);
        // The journal's callbacks make no sound, so the count stays put; with nothing linked the
        // button clicks by itself, as the test above expects.
        EXPECT_EQ(Clicks(), clicks) << "the screen's own show clicks";
    }
    Click("MainView/mainPanel/ClickNotice");
    Frames(15);
    EXPECT_TRUE(Active("Canvas/Notice/content"));
    EXPECT_LT(world.FindPath("MainView")->GetComponent<engine::Canvas>()->SortOrder(),
              canvas->GetComponent<engine::Canvas>()->SortOrder())
        << "the screen stays under the popups";
}

TEST_F(MainViewTest, NextCustomerWaitsForABusyQueue) {
    Build();
    LinkAll();
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy);
        journal.clear();
        customerBusy = busy;
        Click("MainView/mainPanel/ClickNextCustomer");
        Frames(31);
        EXPECT_EQ(journal, std::vector<std::string>{busy ? "showBusyTip" : "getNextCustomer"});
        EXPECT_EQ(Shown("更换顾客"), busy ? 0 : 1);
    }
}

TEST_F(MainViewTest, RecordingStateSetsCaptionAndIcon) {
    Build();
    for (const bool recording : {true, false}) {
        view->OnRecordStateChange(recording);
        EXPECT_EQ(view->tRecordLabel->GetText(), recording ? "录制中" : "录制分享");
        EXPECT_EQ(view->recordIcon->GetSprite(), view->recordSprites[recording ? 1 : 0]);
    }
}

TEST_F(MainViewTest, DriverStateCarriesActionAndLabels) {
    engine::Application app({.headless = true, .fixedDt = 1.0f / 60});
    engine::Driver driver(app, {});
    RegisterMainViewState();
    Build();
    view->RefreshActionUI(2);
    view->SetTimer(3.0f);
    // The reply is ok, a space and the JSON, so three characters are cut off. With no reply the
    // fallback still parses, as an empty object that has no main entry.
    const auto state = engine::Json::parse(driver.Execute("state").value_or("ok {}").substr(3))["main"];
    EXPECT_EQ(state["actionIndex"], 2);
    EXPECT_EQ(state["fishing"], false);
    EXPECT_EQ(state["tTimer"], "3.0s");
    EXPECT_EQ(state["tCapAdCount"], "0/4");
    EXPECT_EQ(state["fish"], "0/10");
    // The fields belong to the class, not to this driver, and would still be registered for later
    // tests.
    engine::Driver::ClearStateFields();
}

TEST(MainViewLifeTest, WorldEndingWithoutDestroyCallbacksLeavesTheEventBus) {
    // The bait countdown hands off to the preferences as the world goes: to this test's own.
    Sandbox sandbox;
    sandbox.OpenPreferences();
    engine::Log::SetQuiet(true);
    // Listeners left by earlier tests are removed, so the empty list checked at the end speaks for
    // this view alone.
    EventManager::Single().EventDic.clear();
    {
        // Ends with the block, and the view goes with it without a Destroy call; that is the path
        // under test.
        engine::World world;
        world.RegisterScene("Test",
                            [](engine::Scene& scene) { scene.CreateRoot("Canvas").AddComponent<engine::Canvas>(); });
        world.LoadScene(0);
        BuildMainView(*world.FindPath("Canvas"));
        world.Step(1.0f / 60);
        ASSERT_NE(MainView::Instance, nullptr);
    }
    EXPECT_EQ(MainView::Instance, nullptr);
    GameData::Single().AddMoney(1);  // would reach the view's freed counters
    EXPECT_TRUE(EventManager::Single().EventDic[EventKeys::refresh_money].empty());
    EventManager::Single().EventDic.clear();
    engine::Log::SetQuiet(false);
}

TEST(WallHoldCueTest, ThePulsedArrowTurnsTheHookAwayFromTheWallItPointsAt) {
    struct Case {
        float downX, hookX;
        int side;
    };
    // The first two cases set downX against hookX, and downX decides: -0.5 gives 1 although the
    // hook is at 3. With downX at 0 the side is opposite to the hook: -10 gives 1, 10 gives -1.
    // The 0.01 case gives -1, which both rules would.
    for (const Case c : {Case{-0.5f, 3, 1}, Case{0.5f, -3, -1}, Case{0, -10, 1}, Case{0, 10, -1}, Case{0.01f, 4, -1}})
        EXPECT_EQ(WallHoldCue::FreeingSide(c.downX, c.hookX), c.side) << c.downX << " at " << c.hookX;
}
