// The bait panel: three advertisements a day for 10 bait, 20 bait and unlimited bait, the bar
// and steps that show it, and the interstitial of a closing without a reward.
#include <gtest/gtest.h>

#include "economy/BaitView.h"
#include "economy/BaitViewBuilder.h"
#include "game/economy/EconomyFixture.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

// Plays the bait panel through clicks on its real node paths, with the recording backend answering
// in place of advertisements. Each test prepares the record first and then calls Open, because the
// bar, the steps and the button are expected to match the record once the panel is shown. Results
// are read from three sides: the player record, the widgets and the list of calls the backend
// received.
class BaitViewTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildTips();
        BuildBaitView(*canvas);
        Frames(40);  // past the toasts' first half second
    }
    BaitView& View() const { return *BaitView::Instance; }
    void Open() {
        View().Show();
        Frames(40);
    }
    /// Which steps are in colour.
    std::vector<bool> Coloured() const {
        std::vector<bool> steps;
        // Only the first picture of each part is examined, so a part must not be empty. A picture
        // without a material counts as not coloured.
        for (const auto* part : {&View().part1, &View().part2, &View().part3})
            steps.push_back(part->front()->_material && part->front()->_material->Grayscale() == 0.0f);
        return steps;
    }
};

TEST_F(BaitViewTest, EachAdvertisementOfTheDayGivesItsStep) {
    struct Step {
        int bait;
        int ads;
        bool unlimited;
        float fill;
        std::vector<bool> coloured;
    };
    Data().dataMap.bait = 2;
    Open();
    EXPECT_FLOAT_EQ(View().fill->FillAmount(), 0.0f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{false, false, false}));
    // The rows build on each other: 2 + 10 = 12, then 12 + 20 = 32. The third advertisement starts
    // the unlimited day, which sets the stock to 5 and the count of advertisements back to 0.
    const Step steps[] = {
        {12, 1, false, 0.25f, {true, false, false}},
        {32, 2, false, 0.65f, {true, true, false}},
        {5, 0, true, 1.0f, {true, true, true}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.bait);
        Click("Canvas/BaitView/**/btnConform");
        Frames(40);
        EXPECT_EQ(Data().Bait(), s.bait);
        EXPECT_EQ(Data().BaitAds(), s.ads);
        EXPECT_EQ(Data().IsBaitUnlimited(), s.unlimited);
        EXPECT_FLOAT_EQ(View().fill->FillAmount(), s.fill);
        EXPECT_EQ(Coloured(), s.coloured);
        EXPECT_EQ(Active("Canvas/BaitView/**/btnConform"), !s.unlimited);
        EXPECT_EQ(Saved().bait, s.bait) << "every reward is saved";
    }
    // The list is not cleared between the steps, so it also proves that no other advertisement was
    // requested along the way.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"reward(key1)", "reward(key1)", "reward(key1)"}));
}

TEST_F(BaitViewTest, AFailedAdvertisementShowsItsErrorAndChangesNothing) {
    Data().dataMap.bait = 2;
    ads.answer = FakeAds::Answer::Fail;
    Open();
    Click("Canvas/BaitView/**/btnConform");
    EXPECT_EQ(Data().Bait(), 2);
    EXPECT_EQ(Data().BaitAds(), 0);
    // No frame runs after the click, so the error has to be on show as soon as the backend
    // answers.
    const auto tips = Tips::single()->ShownTips();
    EXPECT_EQ(tips, std::vector<std::string>{"no fill"});
}

TEST_F(BaitViewTest, ClosingWithoutARewardAsksForAnInterstitial) {
    for (const auto& [watch, interstitial] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(watch);
        ads.calls.clear();
        Open();
        if (watch) Click("Canvas/BaitView/**/btnConform");
        Click("Canvas/BaitView/**/ClickClose");
        Frames(30);
        EXPECT_FALSE(View().Shown());
        // A watched advertisement leaves its own reward entry in the list, so the last call
        // decides, not whether the list is empty.
        const bool asked = !ads.calls.empty() && ads.calls.back() == "interstitial(key1)";
        EXPECT_EQ(asked, interstitial);
    }
}

TEST_F(BaitViewTest, OnADayOfUnlimitedBaitTheBarIsFullAndTheButtonHidden) {
    // No advertisement has been counted here, so the full bar must come from the unlimited day and
    // not from the count.
    Data().SetBaitTime();
    Open();
    EXPECT_FLOAT_EQ(View().fill->FillAmount(), 1.0f);
    EXPECT_EQ(Coloured(), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(Active("Canvas/BaitView/**/btnConform"));
}
