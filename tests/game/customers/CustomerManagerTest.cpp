// The customer queue: restoring the saved customer, feeding the closest piece, paying once,
// the advertisement feed, the barnacle payment, the weighted draw of the next customer and the
// refusals while busy or without meat.
#include <gtest/gtest.h>

#include <map>

#include "game/customers/CustomerFixture.h"

namespace {

// Adds a wait for the coin reward, which is how these tests see whether a customer paid and how
// much.
class CustomerManagerTest : public CustomerTest {
protected:
    /// Runs until the coin reward offers a payment (at most `seconds`); its amount, -1 if none.
    int Payment(float seconds = 3) {
        // The popup is checked before each frame, so one already open is read at once. At 60
        // frames a second the default wait is at most 180 frames. The result -1 has to stay
        // distinct from 0, since a help customer can be offered a payment of 0.
        for (int i = 0; i < seconds * 60 && !CoinRewardView::Instance->Shown(); ++i) Frames(1);
        return CoinRewardView::Instance->Shown() ? CoinRewardView::Instance->currentReward : -1;
    }
};

TEST_F(CustomerManagerTest, AFeedThrowsTheClosestPieceAndTheCustomerEatsIt) {
    Save(1, 500);
    Meat({300, 700, 450});
    Start();
    queue->ClickFeed();
    EXPECT_TRUE(queue->isBusy);
    // The 450 is 50 away from the hunger of 500, while 300 and 700 are both 200 away. The piece
    // and the hunger are settled at the click, with the food still in flight.
    EXPECT_EQ(MeatLeft(), (std::vector<int>{300, 700}));
    EXPECT_EQ(Data().custHunger, 50);
    EXPECT_EQ(world.FindPath("CustomerManager/food_1") != nullptr, true) << "the food flies from the manager";
    UntilIdle();
    EXPECT_FALSE(queue->isBusy);
    EXPECT_EQ(NameLine(), "客人1:50");
    EXPECT_EQ(world.FindPath("CustomerManager/food_1"), nullptr) << "the food is gone once eaten";
    EXPECT_EQ(Reloaded().custHunger, 50) << "a feed that leaves hunger is saved";
    EXPECT_EQ(Reloaded().scaledFishes.size(), 2u);
    // A hunger of 50 remains, so the customer stays and no payment may appear.
    EXPECT_EQ(Payment(0.5f), -1);
}

TEST_F(CustomerManagerTest, ClosestMeatTiesGoToTheEarlierPieceAndLargerPiecesCount) {
    struct Case {
        int hunger;
        std::vector<int> meat;
        int thrown;
    };
    // At hunger 500 both 300 and 700 are 200 away, so their order in the list decides. At 100 the
    // 40 wins with a distance of 60 against 800, and a piece larger than the hunger, 35 against
    // 20, is still taken.
    const Case cases[] = {
        {500, {300, 700, 450}, 450}, {500, {700, 300}, 700}, {500, {300, 700}, 300},
        {100, {900, 40}, 40},        {20, {35}, 35},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hunger);
        // Replaces the meat in the record after the queue has started; the search has to see the
        // current list on each call.
        Meat(c.meat);
        EXPECT_EQ(queue->GetClosestMeat(c.hunger)->value, c.thrown);
    }
    Meat({});
    // No meat gives a null pointer, so a caller has to check before reading the value.
    EXPECT_EQ(queue->GetClosestMeat(10), nullptr);
}

TEST_F(CustomerManagerTest, FoodPicturesFollowTheQualityTiers) {
    // Each tier includes its upper end: 1000 is still food_1 and 1001 is food_2, 3000 is still
    // food_3 and 3001 is food_4.
    const std::map<int, std::string> cases = {{1, "prefab/other/food_1"},    {1000, "prefab/other/food_1"},
                                              {1001, "prefab/other/food_2"}, {2000, "prefab/other/food_2"},
                                              {3000, "prefab/other/food_3"}, {3001, "prefab/other/food_4"}};
    for (const auto& [value, key] : cases) EXPECT_EQ(CustomerManager::LoadFood(value), key) << value;
}

TEST_F(CustomerManagerTest, OverfeedingPaysTheCashOnceThenTheNextCustomerWalksIn) {
    Save(1, 20);  // sort 1 pays 10
    // The first 15 takes the hunger from 20 to 5, the second to -10, and the third piece must be
    // left over.
    Meat({15, 15, 15});
    Start();
    queue->ClickFeed();
    UntilIdle();
    queue->ClickFeed();  // 15 against 5 left: the hunger goes to -10
    EXPECT_EQ(Payment(), 10);
    EXPECT_EQ(Reloaded().money, 10) << "paid and saved while the popup still offers it: quitting keeps it";
    EXPECT_EQ(MeatLeft(), (std::vector<int>{15}));
    // The customer leaves, the next one is drawn: sort 1 was the newest, so 2 unlocks and comes.
    UntilIdle();
    EXPECT_EQ(Data().customerMaxIndex, 2);
    EXPECT_EQ(queue->nowSortID, 2);
    EXPECT_EQ(Data().custId, 2);
    EXPECT_EQ(Data().custHunger, 200);
    EXPECT_EQ(NameLine(), "客人2:200");
    // The reward is collected only after the next customer has arrived. The 10 was added to the
    // money when the popup opened, so this click must not add it again.
    CoinRewardView::Instance->GetRewardClick();
    Frames(20);
    EXPECT_EQ(GameData::Single().Money(), 10) << "one payment, whatever the overshoot";
    EXPECT_EQ(Reloaded().money, 10);
    EXPECT_EQ(Reloaded().custId, 2);
    EXPECT_EQ(parent->ChildCount(), 1) << "the old customer is gone";
}

// A granted advertisement takes the piece of 1 and brings the full pay of 10, although that piece
// alone would leave a hunger of 99. A failed one takes no meat and pays nothing.
TEST_F(CustomerManagerTest, TheAdvertisementFeedFillsTheCustomerWithOneLowPiece) {
    struct Case {
        const char* name;
        FakeAds::Answer answer;
        int paid;
        std::vector<int> left;
    };
    const Case cases[] = {
        {"granted", FakeAds::Answer::Grant, 10, {900}},
        {"failed", FakeAds::Answer::Fail, -1, {1, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Save(1, 100);
        Meat({1, 900});
        ads.answer = c.answer;
        // Cleared so that each case sees only its own request to the advertising backend.
        ads.calls.clear();
        Start();
        queue->ClickFeedWithAd();
        EXPECT_EQ(ads.calls, std::vector<std::string>{"reward(key1)"});
        EXPECT_EQ(Payment(), c.paid);
        EXPECT_EQ(MeatLeft(), c.left);
        EXPECT_TRUE(Logged("ClickFeedWithAd"));
        // Each case starts a queue of its own, so the old one is destroyed, the popup hidden if it
        // opened, and 90 frames are run before the next case.
        world.Destroy(queue->GetNode());
        if (CoinRewardView::Instance->Shown()) CoinRewardView::Instance->HideWithoutAnim();
        Frames(90);
    }
}

TEST_F(CustomerManagerTest, HelpPaysTheCleanedShareRoundedHalfToEven) {
    // Of a cash of 15, a share of 0.5 is 7.5 and pays 8, and 0.25 is 3.75 and pays 4. A share of
    // 1.7 is held to 1 and pays 15, and a share of 0 still opens the popup, with 0 in it.
    const std::pair<float, int> cases[] = {{0.5f, 8}, {0.25f, 4}, {1.0f, 15}, {0.0f, 0}, {1.7f, 15}};
    for (const auto& [ratio, paid] : cases) {
        SCOPED_TRACE(ratio);
        Save(HelpSort, 0, HelpSort);
        Start();
        EXPECT_TRUE(status->needHelp);
        queue->HelpBack(ratio);
        EXPECT_EQ(Payment(), paid);
        world.Destroy(queue->GetNode());
        CoinRewardView::Instance->HideWithoutAnim();
        Frames(90);
    }
    // These two halves show the rule: 7.5 goes up to 8 and 2.5 goes down to 2, where rounding
    // halves away from zero would give 3.
    EXPECT_EQ(RoundHalfEven(7.5), 8);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
}

TEST_F(CustomerManagerTest, TheSavedCustomerComesBackClampedAndInPlace) {
    // The first three values are the saved record, the next three what the queue must make of it,
    // and the last whether a range warning is logged.
    struct Case {
        int custId, custHunger, maxIndex;
        int sort, hunger, savedMax;
        bool warned;
    };
    // A saved hunger of 0 comes back as the full hunger of the row, such as 1500 for sort 15,
    // while 123 is kept as it is. An id of 0 gives sort 1 without a warning. The unlock index may
    // be 16, one past the fifteen rows, so 400 comes down to 16 and -2 goes up to 1.
    const Case cases[] = {
        {0, 0, 1, 1, 100, 1, false},                                     // closed while a customer was being replaced
        {2, 123, 2, 2, 123, 2, false},                                   // mid-feed
        {99, 0, 16, 15, 1500, 16, true},                                 // beyond the table
        {-4, 0, 1, 1, 100, 1, true},     {2, 0, 400, 2, 200, 16, true},  // an unlock index from nowhere
        {1, 0, -2, 1, 100, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.custId);
        // The log is emptied so that a warning from an earlier case cannot count for this one.
        sandbox->log.Clear();
        Save(c.custId, c.custHunger, c.maxIndex);
        Start();
        EXPECT_EQ(queue->nowSortID, c.sort);
        EXPECT_EQ(Data().custId, c.sort);
        EXPECT_EQ(Data().custHunger, c.hunger);
        EXPECT_EQ(Data().customerMaxIndex, c.savedMax);
        EXPECT_EQ(Logged("超出范围"), c.warned);
        EXPECT_FALSE(queue->isBusy) << "a restored customer is not busy";
        const Customer* figure = queue->customer.Get();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->customer->LocalPosition(), (engine::Vec3{0, 0, 0}));
        EXPECT_TRUE(figure->textName->GetNode().ActiveInHierarchy());
        EXPECT_EQ(NameLine(), fmt::format("客人{}:{}", c.sort, c.hunger));
        world.Destroy(queue->GetNode());
        // The figure hangs under the customer parent and not under the queue's node, so it is
        // destroyed separately.
        world.Destroy(figure->GetNode());
        Frames(1);
    }
}

TEST_F(CustomerManagerTest, RefusalsWhileBusyOrWithoutMeatChangeNothing) {
    Save(1, 100);
    Meat({});
    Start();
    queue->ClickFeed();
    queue->ClickFeedWithAd();
    EXPECT_EQ(Shown("没有食物"), 1) << "the second toast comes too soon to show";
    EXPECT_FALSE(queue->isBusy);
    EXPECT_EQ(Data().custHunger, 100);
    // Without meat the advertisement feed is refused before any advertisement is asked for.
    EXPECT_TRUE(ads.calls.empty());

    // A second passes first, because a toast that follows another too soon is not shown and the
    // busy toast below has to appear.
    Frames(60);
    Meat({30, 30});
    queue->ClickFeed();
    // After 20 frames, a third of a second, the first feed is still under way and the second click
    // must be refused.
    Frames(20);
    engine::Node& toasts = *Tips::single()->tipObj->Parent();
    const int before = toasts.ChildCount();
    queue->ClickFeed();  // food still in the air or the customer still chewing
    ASSERT_EQ(toasts.ChildCount(), before + 1);
    engine::Node* toast = toasts.Children().back();
    EXPECT_EQ(toast->LocalPosition().y, CustomerManager::BusyTipOffset);
    const auto tips = Tips::single()->ShownTips();
    // Any of the queue's busy texts will do, so the test does not depend on which one is picked.
    EXPECT_NE(std::find(queue->busyTips.begin(), queue->busyTips.end(), tips.back()), queue->busyTips.end());
    // Only the first click took a piece.
    EXPECT_EQ(MeatLeft(), (std::vector<int>{30}));
}

TEST_F(CustomerManagerTest, TheNextCustomerIsDrawnByWeightAmongTheUnlocked) {
    Save(1, 0, 5);
    Start();
    // Sorts 2 to 5 are unlocked; weights 0, 10, 30, 60; sort 1 is at the counter.
    auto& rows = config->customerConfigs;
    // Row i holds sort i + 1. The rows are changed after Start, so the draw has to read the
    // weights from the table as it stands.
    rows[1].weight = 0;
    rows[2].weight = 10;
    rows[3].weight = 30;
    rows[4].weight = 60;
    std::map<int, int> drawn;
    constexpr int Draws = 6000;
    for (int i = 0; i < Draws; ++i) {
        // Put back before each draw, since the customer at the counter is left out of it. Without
        // this the excluded sort would change from draw to draw and the shares below would no
        // longer hold. Sort 1 is also not the newest, so no draw unlocks a further customer.
        queue->nowSortID = 1;
        queue->GetRandomCustomer();
        ++drawn[queue->nowSortID];
    }
    EXPECT_EQ(Data().customerMaxIndex, 5) << "only serving the newest unlocks";
    EXPECT_EQ(drawn.count(1), 0u) << "never the same customer while others can come";
    EXPECT_EQ(drawn.count(2), 0u) << "weight 0 never comes";
    EXPECT_EQ(drawn.count(6), 0u) << "locked customers never come";
    // Four standard deviations of a binomial draw at these shares.
    for (const auto& [sort, share] : std::map<int, double>{{3, 0.1}, {4, 0.3}, {5, 0.6}}) {
        // The weights 10, 30 and 60 add up to 100, which gives the shares. For 0.3 the bound is 4
        // * sqrt(0.21 / 6000), about 0.024. The fixture seeds the generator, so the draws do not
        // vary by chance between runs.
        const double bound = 4 * std::sqrt(share * (1 - share) / Draws);
        EXPECT_NEAR(static_cast<double>(drawn[sort]) / Draws, share, bound) << sort;
    }
}

TEST_F(CustomerManagerTest, WithNoOtherCandidateTheSameCustomerComesBack) {
    Save(2, 0, 16);
    Start();
    // Everyone is unlocked, but only the customer already at the counter has a weight. The draw
    // must then fall back to that one.
    for (auto& row : config->customerConfigs) row.weight = row.sortId == 2 ? 10 : 0;
    queue->GetRandomCustomer();
    EXPECT_EQ(queue->nowSortID, 2);
}

TEST_F(CustomerManagerTest, ARowWithoutItsPictureIsLoggedAndNeverDrawn) {
    auto rows = Table();
    rows[1].id = 1099;  // sort 2 has no picture
    // The table and the templates get the same rows, so sort 2 is still listed in the table while
    // its figure cannot be made.
    config->customerConfigs = rows;
    sandbox->log.Clear();
    RegisterCustomerTemplates(rows);
    EXPECT_TRUE(Logged("Image/customer/1099"));
    // The saved sort 2 is inside the table's range, so it is the missing picture that makes the
    // queue fall back.
    Save(2, 0, 1);  // saved on a device that had it
    Start();
    EXPECT_EQ(queue->nowSortID, 1) << "the saved customer falls back to one that can be drawn";
    EXPECT_TRUE(Logged("custId=2"));
    queue->GetRandomCustomer();  // sort 1 newest: 2 unlocks but cannot come; nobody else can
    EXPECT_EQ(queue->nowSortID, 1);
}

TEST_F(CustomerManagerTest, TheNextCustomerButtonSendsTheCustomerAwayWithoutPay) {
    Save(1, 100);
    Start();
    queue->GetNextCustomer();
    EXPECT_TRUE(queue->isBusy);
    // The record is cleared at once, while the old customer is still walking off. A game closed at
    // this point restarts through the saved id of 0, which the restoring test covers.
    EXPECT_EQ(Data().custId, 0);
    EXPECT_EQ(Data().custHunger, 0);
    // 70 frames are about 1.17 s, just short of the 1.3 s after which the next customer is made.
    Frames(70);  // 1.3 s: the old one is still leaving and the next not yet made
    EXPECT_EQ(queue->nowSortID, 1);
    UntilIdle();
    EXPECT_EQ(queue->nowSortID, 2);
    EXPECT_EQ(Reloaded().custId, 2) << "a new customer is saved when it arrives";
    EXPECT_EQ(Payment(0.2f), -1);
    EXPECT_EQ(GameData::Single().Money(), 0);
}

}  // namespace
