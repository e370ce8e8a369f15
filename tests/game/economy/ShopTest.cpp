// The shop: paying with money or through a rewarded advertisement, the card of each level, the
// max state and the tab switch.
#include <gtest/gtest.h>

#include "economy/ShopController.h"
#include "economy/ShopView.h"
#include "economy/ShopViewBuilder.h"
#include "game/economy/EconomyFixture.h"

// Runs the shop from the click on a button to the saved record, using the fixture's small price
// tables. Tests write levels and money straight into the record and then call Open, so that the
// card is shown for that state. Tab and Upgrade press the real buttons, while Seen and FilledPips
// read back what the card displays. The view is built once and reused by later calls of Open in
// the same test.
class ShopTest : public EconomyTest {
protected:
    void Open() {
        if (!ShopView::Instance) {
            BuildShopView(*canvas);
            // Two distinct pips, also where the test has no pictures.
            ShopView::Instance->ShopContentCard()->progressIcons = {std::make_shared<engine::Sprite>(),
                                                                    std::make_shared<engine::Sprite>()};
            Frames(1);
        }
        ShopView::Instance->Show();
        Frames(20);
    }
    void Tab(int i) { Click("Canvas/ShopView/**/tabButtons_" + std::to_string(i)); }
    void Upgrade() {
        Click("Canvas/ShopView/**/upgradeButton");
        Frames(2);
    }
    bool Seen(const std::string& name) const { return Active("Canvas/ShopView/**/" + name); }
    int FilledPips() const {
        int filled = 0;
        const auto* card = ShopView::Instance->ShopContentCard();
        // Pips are told apart by sprite identity, which works only because Open supplies two
        // different sprites. With equal icons every pip would count as filled.
        for (const auto& pip : card->progresses) filled += pip->GetSprite() == card->progressIcons[1];
        return filled;
    }
};

TEST_F(ShopTest, BuysTheNextLevelWithMoneyOrThroughTheAdvertisement) {
    struct Case {
        const char* name;
        int money;
        FakeAds::Answer answer;
        bool backend;
        bool marker;
        int level;
        int moneyAfter;
        std::vector<std::string> ads;
    };
    // Knife level 3 costs 30.
    const Case cases[] = {
        {"money equal to the price", 30, FakeAds::Answer::Grant, true, false, 4, 0, {}},
        {"one below, advertisement granted", 29, FakeAds::Answer::Grant, true, true, 4, 29, {"reward(key1)"}},
        {"one below, advertisement failed", 29, FakeAds::Answer::Fail, true, true, 3, 29, {"reward(key1)"}},
        {"one below, advertisement left early", 29, FakeAds::Answer::Silent, true, true, 3, 29, {"reward(key1)"}},
        {"one below, no backend", 29, FakeAds::Answer::Grant, false, true, 4, 29, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data().dataMap.knifeLevel = 3;
        Data().dataMap.money = c.money;
        // Writing to dataMap does not save. Without this call the file could still hold level 4
        // from the case before, and the rows that expect level 3 would read that.
        Data().SaveData();
        ads.calls.clear();
        ads.answer = c.answer;
        AdsBridge::Instance().ads = c.backend ? &ads : nullptr;
        Open();
        EXPECT_EQ(Seen("adGo"), c.marker);
        EXPECT_EQ(TextAt("Canvas/ShopView/**/priceLabel"), "30");
        Upgrade();
        EXPECT_EQ(Data().KnifeLevel(), c.level);
        EXPECT_EQ(Data().Money(), c.moneyAfter);
        EXPECT_EQ(ads.calls, c.ads);
        EXPECT_EQ(Saved().knifeLevel, c.level) << "a purchase is saved at once";
        if (c.level == 4) {
            // Knife prices are ten times the level, so level 4 asks for 40.
            EXPECT_EQ(TextAt("Canvas/ShopView/**/priceLabel"), "40") << "the card moves on";
        }
        ShopView::Instance->Hide();
        Frames(20);
    }
}

TEST_F(ShopTest, TheCardShowsTiersAndTheMaxState) {
    struct Case {
        const char* name;
        int tab;
        int knife, mat;
        bool max;
        bool bar;
        int pips;
    };
    // A knife tier has five levels, so level 7 is 7 - 5 = 2 steps into the second tier and level
    // 10 fills all five pips. Level 14 lies past the ten rows of the table and is shown like level
    // 10. The three hook materials have no steps, so their bar is hidden.
    const Case cases[] = {
        {"knife level 7 is step 2 of tier 2", 0, 7, 1, false, true, 2},
        {"knife at the last level", 0, 10, 1, true, true, 5},
        {"knife saved above the table", 0, 14, 1, true, true, 5},
        {"hook material has no tiers", 3, 1, 1, false, false, 0},
        {"hook material at the last level", 3, 1, 3, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Data().dataMap.knifeLevel = c.knife;
        Data().dataMap.matLevel = c.mat;
        // Plenty of money, so that a refused upgrade can only be due to the last level.
        Data().dataMap.money = 10000;
        Open();
        Tab(c.tab);
        EXPECT_EQ(Seen("upgradeButton"), !c.max);
        EXPECT_EQ(Seen("priceLabel"), !c.max);
        EXPECT_EQ(Seen("maxLabel"), c.max);
        EXPECT_EQ(Seen("progress"), c.bar);
        if (c.bar) {
            EXPECT_EQ(FilledPips(), c.pips);
        }
        if (c.max) {
            const int money = Data().Money();
            // The button is hidden in this state, so the handler is called directly; it has to
            // refuse by itself.
            ShopView::Instance->ShopContentCard()->OnItemUpgrade();  // a key or driver press
            EXPECT_EQ(Data().Money(), money) << "nothing is sold past the last level";
        }
        // Goes back to the knife tab so that each case starts from the same one.
        Tab(0);
    }
}

TEST_F(ShopTest, SwitchingTabsLogsTheTabAndMarksIt) {
    Open();
    Tab(2);
    EXPECT_TRUE(Logged("切换Hook"));
    const auto* view = ShopView::Instance;
    for (int i = 0; i < ShopItemTypeCount; ++i)
        EXPECT_EQ(view->tabIcons[i]->GetSprite(), view->tabSprites[i == 2 ? 1 : 0]) << i;
    // At level 1 the knife costs 10 and the hook material 40, so 30 also proves that the card
    // changed with the tab.
    EXPECT_EQ(TextAt("Canvas/ShopView/**/priceLabel"), "30") << "hook level 1 costs 30";
}

TEST_F(ShopTest, ClosingRequestsAnInterstitial) {
    Open();
    // Cleared after opening, so that the list holds only what closing asks for.
    ads.calls.clear();
    Click("Canvas/ShopView/**/Hide");
    Frames(20);
    EXPECT_FALSE(ShopView::Instance->Shown());
    EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial(key1)"});
}
