// The barnacle screen: the customer's model on the scraping scene space, the cleaned share as
// a percentage (halves to even), the payment of that share on close, the first-opening hint
// and an opening that fails.
#include <gtest/gtest.h>

#include "customers/BarnacleModels.h"
#include "game/customers/CustomerFixture.h"
#include "platform/DataCenter.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/HelpView.h"
#include "scraping/HelpViewBuilder.h"
#include "scraping/ScrapeTemplates.h"

namespace {

// Puts the barnacle screen on top of the counter, with one knife in the table, so a test can open
// the screen, clean and see what is paid.
class HelpViewTest : public CustomerTest {
protected:
    void SetUp() override {
        // Runs first because it makes the canvas, world and table node that the lines below fill
        // or build on.
        CustomerTest::SetUp();
        IKnifeConfig knife;
        knife.level = 1;
        knife.id = 1;
        knife.speed = 12000;
        knife.damage = 1;
        config->knifeConfigs = {knife};
        RegisterScrapeTemplates({knife});
        scrapeParent = &world.CreateNode("scrapeParent");
        // Far above the counter, so the scraping models stay apart from the figures near the
        // origin.
        scrapeParent->SetLocalPosition({0, 1000, 0});
        BuildHelpView(*canvas, *scrapeParent);
        Frames(1);
    }
    HelpView& View() const { return *HelpView::Instance; }
    /// The help customer at the counter and its screen open.
    void Open(int sort = HelpSort) {
        // The sort is saved as the unlock index too, so the customer is among the unlocked ones.
        // The queue has to start before Show, since the screen takes its customer from the
        // counter.
        Save(sort, 0, sort);
        Start();
        View().Show();
        Frames(30);
    }
    std::string Share() const { return View().textBarnacle->GetText(); }
    int Payment(float seconds = 3) {
        // As in the queue tests, -1 means that no popup came, while 0 is a payment of nothing.
        for (int i = 0; i < seconds * 60 && !CoinRewardView::Instance->Shown(); ++i) Frames(1);
        return CoinRewardView::Instance->Shown() ? CoinRewardView::Instance->currentReward : -1;
    }

    engine::Node* scrapeParent = nullptr;
};

TEST_F(HelpViewTest, OpeningShowsTheCustomerCoveredInBarnaclesAndFramesIt) {
    Open();
    ASSERT_TRUE(View().Shown());
    EXPECT_EQ(View().textName->GetText(), "客人3");
    EXPECT_EQ(Share(), "藤壶清理进度:0%");
    ScrapeItem* model = View().nowCustomerObj.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetNode().Parent(), View().scrapeWord->modelParent.Get());
    EXPECT_TRUE(View().scrapeWord->helpObj->ActiveSelf()) << "the rock-pool scenery";
    const FishScalesTilemap* map = model->fishScalesTilemap.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->fishType, FishScalesTilemap::FishType::Barnacle);
    ASSERT_GT(map->count, 0);
    // Sort 3 has a degree of 30, shared equally among the barnacles the map counted on the model.
    EXPECT_FLOAT_EQ(View().everyBarnacleValue, 30.0f / static_cast<float>(map->count)) << "the map told its count";
    EXPECT_NEAR(View().scrapeWord->scrapeCamera->OrthographicSize(), model->cameraSize * View().screenBv, 1e-3);
    EXPECT_TRUE(View().slider->IsInteractable());
    EXPECT_NE(View().knifeMove.Get(), nullptr);
    EXPECT_EQ(View().PieceDurability(), 1) << "the customer's endurance";
}

TEST_F(HelpViewTest, ASecondOpeningWhileOpenChangesNothing) {
    Open();
    // With 12 pieces each is worth 30 / 12 = 2.5, so one removal is 2.5 of 30, or 8.3%, shown as
    // 8%. A second opening that started over would show 0% and add a second model.
    View().SetEveryBarnacleValue(12);
    View().IncrementTotalValue();
    View().Show();
    Frames(5);
    EXPECT_EQ(scrapeParent->ChildCount(), 1);
    EXPECT_EQ(Share(), "藤壶清理进度:8%") << "the cleaning so far is kept";
}

TEST_F(HelpViewTest, TheCleanedShareIsShownInWholePercentHalvesToEven) {
    struct Case {
        int degree, pieces, removed;
        const char* label;
    };
    // Five of 12 pieces are 41.7%, shown as 42%. With 8 pieces one is 12.5% and goes down to 12,
    // while three are 37.5% and go up to 38. A count of 0 pieces must leave the share at 0% even
    // after a removal.
    const Case cases[] = {
        {30, 12, 0, "藤壶清理进度:0%"}, {30, 12, 5, "藤壶清理进度:42%"}, {30, 12, 12, "藤壶清理进度:100%"},
        {8, 8, 1, "藤壶清理进度:12%"},  {8, 8, 3, "藤壶清理进度:38%"},   {30, 0, 1, "藤壶清理进度:0%"},
    };
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Set on the customer's own copy of its row, which is where the screen reads the degree
        // from.
        queue->customer->customerConfig.degree = c.degree;
        // Removals add up in this value, so it starts again from 0 for each case.
        View().currentBarnacleValue = 0;
        View().SetEveryBarnacleValue(c.pieces);
        for (int i = 0; i < c.removed; ++i) View().IncrementTotalValue();
        EXPECT_EQ(Share(), c.label);
    }
}

TEST_F(HelpViewTest, ClosingPaysTheCleanedShareAndGoesBack) {
    struct Case {
        int removed;
        int paid;
    };
    // Cash 15 over 12 barnacles: all of them pay 15, half pay 7.5 -> 8, none pays 0.
    for (const Case c : {Case{12, 15}, Case{6, 8}, Case{0, 0}}) {
        SCOPED_TRACE(c.removed);
        Open();
        // Overrides the count the map reported, so the shares do not depend on how many barnacles
        // fit on the picture.
        View().SetEveryBarnacleValue(12);
        for (int i = 0; i < c.removed; ++i) View().IncrementTotalValue();
        Click("HelpView/content/ClickClose");
        EXPECT_FALSE(View().Shown());
        EXPECT_EQ(Payment(), c.paid);
        // Payment can return without running a frame when the popup is already up, so one is run
        // before the scene space is checked.
        Frames(1);
        EXPECT_EQ(scrapeParent->ChildCount(), 0) << "the scene space goes with the screen";
        // Open makes a new queue each time, so the old one and its popup have to go before the
        // next case.
        world.Destroy(queue->GetNode());
        CoinRewardView::Instance->HideWithoutAnim();
        Frames(90);
    }
}

TEST_F(HelpViewTest, EscapeAndTheFinishButtonCloseLikeTheCross) {
    for (const char* how : {"Escape", "HelpView/content/info/ClickClose_done"}) {
        SCOPED_TRACE(how);
        Open();
        if (std::string(how) == "Escape") {
            engine::Input::QueueKey("Escape", true);
            Frames(1);
            // The key is released again, so it is not still held when the second way of closing is
            // tried.
            engine::Input::QueueKey("Escape", false);
            Frames(1);
        } else {
            Click(how);
        }
        EXPECT_FALSE(View().Shown());
        // Nothing was cleaned, yet the popup comes up with 0. A result of -1 would mean that this
        // way of closing skipped the payment.
        EXPECT_EQ(Payment(), 0);
        world.Destroy(queue->GetNode());
        CoinRewardView::Instance->HideWithoutAnim();
        Frames(90);
    }
}

// The same hand on the wheel must zoom the same way here as on the scraping screen.
TEST_F(HelpViewTest, TheWheelZoomsInWhenTurnedUp) {
    Open();
    const float size = View().scrapeWord->scrapeCamera->OrthographicSize();
    engine::Input::QueueWheel(2);
    Frames(1);
    // The slider starts at 1 and each wheel step moves it by 0.1 against the turn: two up give
    // 0.8, then four down give 1.2. A smaller orthographic size shows less of the scene, which
    // makes the model look larger.
    EXPECT_NEAR(View().slider->Value(), 0.8f, 1e-4f);
    EXPECT_LT(View().scrapeWord->scrapeCamera->OrthographicSize(), size) << "up zooms in";
    engine::Input::QueueWheel(-4);
    Frames(1);
    EXPECT_NEAR(View().slider->Value(), 1.2f, 1e-4f);
    EXPECT_GT(View().scrapeWord->scrapeCamera->OrthographicSize(), size) << "down zooms out";
}

TEST_F(HelpViewTest, TheHintShowsOnlyAtTheVeryFirstOpeningForThreeSeconds) {
    Open();
    EXPECT_TRUE(View().TipObj->ActiveSelf());
    // The flag is stored as soon as the hint appears, not when it goes away.
    EXPECT_TRUE(DataCenter::GetBool(HelpView::HelpTipKey));
    // Open has already run 30 frames, so this makes 150, or 2.5 s. The 40 after it reach about 3.2
    // s, past the three seconds of the hint.
    Frames(120);
    EXPECT_TRUE(View().TipObj->ActiveSelf()) << "2.5 s in";
    Frames(40);
    EXPECT_FALSE(View().TipObj->ActiveSelf());
    View().Hide();
    // The flag has to survive this for the second opening to stay without a hint.
    ReopenPreferences();
    View().Show();
    Frames(1);
    EXPECT_FALSE(View().TipObj->ActiveSelf()) << "a later opening, even after a restart";
}

TEST_F(HelpViewTest, AnOpeningThatFailsIsLoggedAndLeavesTheScreenOpen) {
    Open(1);  // sort 1 eats: it has no barnacle model
    EXPECT_TRUE(View().Shown());
    // The name of the missing resource ends in the customer's id, 1000 + 1 for sort 1.
    EXPECT_TRUE(Logged("HelpView Init ERROR: 没有找到资源：prefab/barnacle/barnacle_1001"));
    Click("HelpView/content/ClickClose");
    EXPECT_FALSE(View().Shown()) << "it can still be closed";
}

TEST_F(HelpViewTest, MoreBarnaclesForCustomersOwingMore) {
    // The number of barnacles across stays between 6 and 12 however small or large the degree.
    // Between those ends it may stay level from one degree to the next but must not fall.
    EXPECT_EQ(BarnaclesAcross(1), 6);
    EXPECT_LE(BarnaclesAcross(30), BarnaclesAcross(100));
    EXPECT_LE(BarnaclesAcross(100), BarnaclesAcross(300));
    EXPECT_EQ(BarnaclesAcross(1000000), 12);
}

}  // namespace
