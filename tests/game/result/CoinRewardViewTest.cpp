// The customer payment: single claim with its interstitial, the triple claim through a
// rewarded advertisement, advertisements that grant nothing, the count-ups and the guide step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/result/ResultFixture.h"

// Drives the coin reward popup through offers and claims and compares the money, the advertisement
// requests and the guide steps with what each case expects. Offers need frames to grow and to
// count up, so the tests advance the world between steps. The fake backend answers a rewarded
// request inside the request itself, which means a granted triple claim needs no waiting for its
// answer. The popup and the player record are reused within a test, so the loops reset the money
// before each offer.
class CoinRewardViewTest : public RewardScreensTest {
protected:
    CoinRewardView& View() const { return *CoinRewardView::Instance; }
    /// Offers `reward` and waits until the popup has grown.
    void Offer(int reward) {
        View().Show(reward);
        Frames(20);
    }
    std::string Text(const char* label) const {
        return world.FindPath(std::string("Canvas/CoinRewardView/**/") + label)
            ->GetComponent<engine::Text>()
            ->GetText();
    }
};

TEST_F(CoinRewardViewTest, ClaimsPayOnceOrThreeTimesOnlyWhenTheAdvertisementGrants) {
    struct Case {
        const char* name;
        const char* button;
        FakeAds::Answer answer;
        int paid;
        bool closes;
        std::vector<std::string> ads;
        /// Already in the money when the offer opens (an album tab's reward).
        int prepaid = 0;
    };
    // The paid column is the total gain over a base of 50, prepaid part included. With 7 prepaid
    // the money opens at 57: a plain claim leaves it at 57, a granted triple claim brings it to 71
    // (50 + 21, so only 14 is added), and a failed one leaves 57.
    const Case cases[] = {
        {"plain claim", "GetRewardClick", FakeAds::Answer::Grant, 7, true, {"interstitial(key1)"}},
        {"triple claim granted", "GetRewardX3Click", FakeAds::Answer::Grant, 21, true, {"reward(key1)"}},
        {"triple claim failed", "GetRewardX3Click", FakeAds::Answer::Fail, 0, false, {"reward(key1)"}},
        {"triple claim closed early", "GetRewardX3Click", FakeAds::Answer::Silent, 0, false, {"reward(key1)"}},
        {"prepaid, plain claim", "GetRewardClick", FakeAds::Answer::Grant, 7, true, {"interstitial(key1)"}, 7},
        {"prepaid, triple claim", "GetRewardX3Click", FakeAds::Answer::Grant, 21, true, {"reward(key1)"}, 7},
        {"prepaid, triple claim failed", "GetRewardX3Click", FakeAds::Answer::Fail, 7, false, {"reward(key1)"}, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::Single().dataMap.money = 50 + c.prepaid;
        ads.answer = c.answer;
        ads.calls.clear();
        View().Show(7, c.prepaid);
        Frames(20);
        Click(std::string("Canvas/CoinRewardView/**/") + c.button);
        Frames(20);
        EXPECT_EQ(GameData::Single().Money(), 50 + c.paid);
        EXPECT_EQ(View().Shown(), !c.closes);
        EXPECT_EQ(ads.calls, c.ads);
        if (c.closes) {
            // SavedMoney replaces the record in memory with the one from the file, so it comes
            // after the check of the live money.
            EXPECT_EQ(SavedMoney(), 50 + c.paid) << "a claim is saved";
        } else {
            // A refused triple claim leaves the offer open; hiding it here lets the next case
            // start from a closed popup.
            View().AnimPopupHide();
        }
        Frames(20);
    }
}

TEST_F(CoinRewardViewTest, AnOfferIsPaidOnlyOnceWhateverIsTappedAfterTheClaim) {
    const char* second[] = {"GetRewardClick", "GetRewardX3Click"};
    for (const char* button : second) {
        SCOPED_TRACE(button);
        GameData::Single().dataMap.money = 0;
        Offer(5);
        engine::Node* claim = world.FindPath("Canvas/CoinRewardView/**/GetRewardClick");
        // Claiming by direct call leaves the buttons active while the popup shrinks, so the
        // following click really reaches one. The money must stay at 5, not become 10 after a
        // second plain claim or 20 after a triple one.
        View().GetRewardClick();
        ASSERT_TRUE(claim->ActiveInHierarchy()) << "the popup is still shrinking";
        Click(std::string("Canvas/CoinRewardView/**/") + button);
        Frames(20);
        EXPECT_EQ(GameData::Single().Money(), 5);
    }
}

TEST_F(CoinRewardViewTest, TheCountUpsReachTheRewardAndThreeTimesIt) {
    View().Show(40);
    Frames(15);  // a quarter of a second
    const int halfway = std::stoi(Text("coinNumText"));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 40);
    Frames(20);
    EXPECT_EQ(Text("coinNumText"), "40");
    EXPECT_EQ(Text("coinNumTextX3"), "120");
    // After the count-up, number holds the tripled value while currentReward keeps the single one.
    EXPECT_EQ(View().number, 120);
    EXPECT_EQ(View().currentReward, 40);

    // The next offer counts from the value the last one left.
    View().GetRewardClick();
    Frames(20);
    View().Show(9);
    Frames(1);
    // The label was left at 120 and now runs down to 27, so one frame later it is still above 27.
    // A count starting from zero would be below it.
    EXPECT_GT(std::stoi(Text("coinNumTextX3")), 27);
    Frames(40);
    EXPECT_EQ(Text("coinNumText"), "9");
    EXPECT_EQ(Text("coinNumTextX3"), "27");
}

TEST_F(CoinRewardViewTest, AClaimThatLeavesMoreThanTenAdvancesTheGuide) {
    struct Case {
        int money;
        int reward;
        bool triple;
        bool advances;
    };
    // What counts is the money after the claim, which must exceed 10: 0 + 10 and 2 + 8 stop at 10
    // and do not advance, while 0 + 11, 3 + 8 and 0 + 3 * 4 = 12 do.
    const Case cases[] = {
        {0, 10, false, false}, {0, 11, false, true}, {0, 4, true, true}, {2, 8, false, false}, {3, 8, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.money << " + " << c.reward << (c.triple ? " x3" : ""));
        GameData::Single().dataMap.money = c.money;
        tourist.clear();
        Offer(c.reward);
        c.triple ? View().GetRewardX3Click() : View().GetRewardClick();
        // No frame runs between the claim and this check, so the guide step has to be reported
        // within the claim call.
        EXPECT_EQ(tourist, c.advances ? std::vector<int>{3} : std::vector<int>{});
        Frames(20);
    }
}
