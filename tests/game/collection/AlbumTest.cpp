// The album: tabs and their order, the star bar and its boxes, opening a box, the species
// popup and the claim of a completed tab.
#include <gtest/gtest.h>

#include "engine/ui/WidgetLayout.h"

#include <algorithm>

#include "collection/AlbumItem.h"
#include "collection/AlbumView.h"
#include "collection/AlbumViewBuilder.h"
#include "economy/HudLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/EconomyFixture.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

namespace {

// All species share the depths 3 and 18, which the popup test expects as "3~18". A scaleCount of 0
// keeps a species out of tab 4.
IFishConfig Species(int id, int type, int star, int scaleCount, int cash = 0) {
    IFishConfig f;
    f.id = id;
    f.type = type;
    f.star = star;
    f.scaleCount = scaleCount;
    f.cash = cash;
    f.minDepth = 3;
    f.maxDepth = 18;
    return f;
}

// Each reward pairs a prop id with a count: {101, 500} is 500 of prop 101, the money prop set up
// below.
IStarRewardConfig Box(int id, int condition, std::vector<std::pair<int, int>> rewards) {
    IStarRewardConfig r;
    r.id = id;
    r.condition = condition;
    r.rewards = std::move(rewards);
    return r;
}

}  // namespace

// Builds the album on the fixture's canvas from a small configuration, drives it by clicks on node
// paths, and reads back cards, boxes, texts and the saved record. Tests may still change config
// and Data after SetUp, as long as they do it before Open, because the view takes them up when it
// is shown.
class AlbumTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        BuildTips();
        // The ids are out of order on purpose, so a list in configuration order would not pass the
        // sorting test.
        config->fishConfigs = {Species(15, 1, 1, 8), Species(13, 1, 2, 10), Species(14, 1, 1, 6),
                               Species(31, 3, 1, 0, 25), Species(21, 2, 3, 0)};
        // The highest condition, 40, stands for the full length of the star bar.
        config->starRewardConfigs = {Box(1, 10, {{101, 500}, {102, 3}}), Box(2, 20, {{101, 50}}),
                                     Box(3, 40, {{102, 9}})};
        IPropConfig money, bait;
        money.id = 101;
        money.name = "money";
        bait.id = 102;
        bait.name = "bait";
        config->propConfigs = {money, bait};
        // The array counts from 0 and the tabs from 1, so this is the reward of tab 1.
        config->gameConfig.albumReward[0] = 700;
        BuildAlbumView(*canvas);
        // Replaces the coin popup with a recorder, so a claim is seen as a number in rewards.
        View().showReward = [this](int money) { rewards.push_back(money); };
        Frames(40);  // past the toasts' first half second
    }
    AlbumView& View() const { return *AlbumView::Instance; }
    void Open() {
        View().Show();
        Frames(40);
    }
    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const auto& card : View().objs) ids.push_back(card->GetComponent<AlbumItem>()->fishConfig.id);
        return ids;
    }
    // The box's place as a share of the bar's width, measured from the middle: -0.5 is the left
    // end and 0.5 the right. A condition of 10 out of 40 gives 10 / 40 - 0.5 = -0.25.
    float BoxX(int id) const {
        const auto* box = world.FindPath("Canvas/AlbumView/**/box_" + std::to_string(id));
        const float width = View().boxParent->GetComponent<engine::RectTransform>()->SizeDelta().x;
        return box->GetComponent<engine::RectTransform>()->AnchoredPosition().x / width;
    }
    // 0 is full colour, for a box whose stars are reached; 1 is grey, for one still locked.
    float BoxGrey(int id) const {
        const auto* box = world.FindPath("Canvas/AlbumView/**/box_" + std::to_string(id));
        return box->GetComponent<GrayscaleController>()->_material->Grayscale();
    }
    const std::shared_ptr<engine::Sprite>& BoxPicture(int id) const {
        return world.FindPath("Canvas/AlbumView/**/box_" + std::to_string(id))
            ->GetComponent<engine::Image>()
            ->GetSprite();
    }
    void Tab(int index) { Click("Canvas/AlbumView/**/ClickType_" + std::to_string(index)); }
    bool ClaimEnabled() const { return View().btnConform->GetNode().GetComponent<engine::Button>()->Interactable(); }
    std::vector<int> rewards;
};

TEST_F(AlbumTest, TabsListBySpeciesTypeStarsThenId) {
    Open();
    EXPECT_EQ(View().nowTypeIndex, 1);
    // 14 and 15 have one star each, so the id decides between them; 13 has two stars and comes
    // last although its id is the lowest.
    EXPECT_EQ(Listed(), (std::vector<int>{14, 15, 13}));
    struct Case {
        int tab;
        std::vector<int> ids;
    };
    // Tab 4 goes by scaleCount instead of type: 31 and 21 have 0 and stay out, and the rest keep
    // the order of stars, then id.
    for (const auto& c : {Case{2, {21}}, Case{3, {31}}, Case{4, {14, 15, 13}}}) {
        SCOPED_TRACE(c.tab);
        Tab(c.tab);
        EXPECT_EQ(Listed(), c.ids) << "no species without scales is ever in the perfect tab";
    }
    EXPECT_TRUE(Logged("点击了类型：4"));
}

TEST_F(AlbumTest, TheStarBarPlacesEachBoxAtItsCondition) {
    Data().SetAlbumStars(25);
    Open();
    EXPECT_FLOAT_EQ(View().progressStar->FillAmount(), 25.0f / 40.0f);
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/tStarNum"), "25");
    EXPECT_FLOAT_EQ(BoxX(1), -0.25f);
    EXPECT_FLOAT_EQ(BoxX(2), 0.0f);
    EXPECT_FLOAT_EQ(BoxX(3), 0.5f);
    EXPECT_FLOAT_EQ(BoxGrey(1), 0.0f);
    EXPECT_FLOAT_EQ(BoxGrey(2), 0.0f);
    EXPECT_FLOAT_EQ(BoxGrey(3), 1.0f);
}

TEST_F(AlbumTest, AResizedWindowMovesTheBoxesWithoutRestartingTheFill) {
    Data().SetAlbumStars(25);
    Open();
    const float wide = View().boxParent->GetComponent<engine::RectTransform>()->SizeDelta().x;
    engine::Screen::SetSize(1000, 1000);
    // Enough for the layout to follow the new size, while a fill that had started over could still
    // be caught on its way.
    Frames(2);
    ASSERT_LT(View().boxParent->GetComponent<engine::RectTransform>()->SizeDelta().x, wide) << "the bar reflowed";
    EXPECT_FLOAT_EQ(View().progressStar->FillAmount(), 25.0f / 40.0f);
    // BoxX divides by the new, smaller width, so an unchanged share means the box really moved
    // with the bar.
    EXPECT_FLOAT_EQ(BoxX(1), -0.25f);
    EXPECT_FLOAT_EQ(BoxX(3), 0.5f);
}

// The shipped conditions crowd the bar's start (3 and 8 stars of 94): no box may cover another,
// and each keeps its place on the bar.
TEST_F(AlbumTest, CrowdedBoxesStayApartAndKeepTheirPlaces) {
    // The first two boxes belong at 3 / 94 - 0.5 = -0.468 and 8 / 94 - 0.5 = -0.415, only about a
    // twentieth of the bar apart. Since those horizontal places are checked too, the boxes can
    // only be kept apart by height.
    const int conditions[] = {3, 8, 15, 25, 35, 50, 65, 80, 94};
    config->starRewardConfigs.clear();
    for (int i = 0; i < 9; ++i) config->starRewardConfigs.push_back(Box(i + 1, conditions[i], {{101, 10}}));
    Open();
    std::vector<engine::Rect> drawn;
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(BoxX(i + 1), conditions[i] / 94.0f - 0.5f, 1e-5f) << conditions[i];
        engine::Node* box = world.FindPath("Canvas/AlbumView/**/box_" + std::to_string(i + 1));
        drawn.push_back(engine::WidgetLayout::Of(*box)->ScreenBounds());
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            const engine::Rect& a = drawn[i];
            const engine::Rect& b = drawn[j];
            // Two boxes overlap only if they cross on both axes. The comparisons are strict, so
            // boxes that merely touch pass.
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << "the boxes of " << conditions[i] << " and " << conditions[j] << " overlap";
        }
    Click("Canvas/AlbumView/**/box_2");
    EXPECT_TRUE(View().albumPropBox->GetNode().ActiveSelf()) << "a lifted box still answers a tap";
}

TEST_F(AlbumTest, AReachedBoxPaysOnceAndThenShowsItsContents) {
    Data().SetAlbumStars(25);
    Data().dataMap.money = 7;
    Open();
    Click("Canvas/AlbumView/**/box_1");
    // Box 1 adds 500 to the 7 set above, and its 3 bait bring the bait to 8.
    EXPECT_EQ(Data().Money(), 507);
    EXPECT_EQ(Data().Bait(), 8);
    EXPECT_EQ(Tips::single()->ShownTips(), std::vector<std::string>{"领取成功！"});
    EXPECT_EQ(BoxPicture(1), View().spBoxs[1]);
    // The box's id goes into the saved record along with the payment.
    EXPECT_EQ(Saved().starBoxs, std::vector<int>{1});
    // A tap that pays does not open the contents popup; the loop below shows that a later tap on
    // the same box does.
    EXPECT_FALSE(Active("Canvas/AlbumView/**/albumPropBox"));

    // Box 1 is now opened, and box 3 needs 40 stars where there are 25. Both lead to the popup and
    // leave the money alone.
    for (int id : {1, 3}) {
        SCOPED_TRACE(id);
        Click("Canvas/AlbumView/**/box_" + std::to_string(id));
        Frames(20);
        EXPECT_EQ(Data().Money(), 507) << "an opened or locked box pays nothing";
        EXPECT_TRUE(Active("Canvas/AlbumView/**/albumPropBox"));
        View().albumPropBox->ClickClose();  // the veil's handler
        Frames(20);
        EXPECT_FALSE(Active("Canvas/AlbumView/**/albumPropBox"));
    }
    Click("Canvas/AlbumView/**/box_3");
    Frames(20);
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/albumPropBox/**/item_0/**/itemText"), "9");
}

TEST_F(AlbumTest, ABoxNamingAnUnknownPropPaysTheKnownPart) {
    // The unknown prop 777 comes first, so the 40 money arrives only if paying goes on past an
    // entry it cannot resolve.
    config->starRewardConfigs = {Box(1, 1, {{777, 5}, {101, 40}})};
    Data().SetAlbumStars(3);
    Open();
    Click("Canvas/AlbumView/**/box_1");
    EXPECT_EQ(Data().Money(), 40);
    EXPECT_TRUE(Logged("777"));
}

TEST_F(AlbumTest, TheSpeciesPopupShowsCashForDebrisOnlyWithItsLinesApart) {
    // albums holds the ids of the species caught; both that are tapped below are in it.
    Data().dataMap.albums = {31, 14};
    Open();
    struct Case {
        int tab;
        int id;
        bool coin;
    };
    for (const auto& c : {Case{3, 31, true}, Case{1, 14, false}}) {
        SCOPED_TRACE(c.id);
        Tab(c.tab);
        Click("Canvas/AlbumView/**/item_" + std::to_string(c.id));
        Frames(20);
        EXPECT_TRUE(Active("Canvas/AlbumView/**/albumPropShow/mes"));
        EXPECT_EQ(Active("Canvas/AlbumView/**/albumPropShow/**/coin"), c.coin);
        if (c.coin) {
            EXPECT_EQ(TextAt("Canvas/AlbumView/**/coinLabel"), "25");
        }
        EXPECT_EQ(TextAt("Canvas/AlbumView/**/tMes"), ": 3~18 m");
        // The card's lines stand apart, and its one star in the middle under the name.
        engine::Node* mes = world.FindPath("Canvas/AlbumView/**/albumPropShow/mes");
        std::vector<engine::Rect> lines;
        // The order matters: index 2 is read as the star line further down. coin is measured for
        // species 14 as well, though it is not shown there.
        for (const char* line : {"fishIcon", "name", "star", "depth", "coin"})
            lines.push_back(HudLayout::Footprint(*mes->Find(line)));
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                EXPECT_FALSE(HudLayout::Overlap(lines[i], lines[j])) << "lines " << i << " and " << j << " meet";
        const engine::Rect card = HudLayout::Footprint(*mes), star = lines[2];
        EXPECT_NEAR(star.x + star.w / 2, card.x + card.w / 2, 1.0f);
        View().albumPropShow->ClickClose();  // the veil's handler
        Frames(20);
    }
}

TEST_F(AlbumTest, ACompletedTabIsClaimedOnceForItsReward) {
    // Tab 1 has three species, 13, 14 and 15, so this leaves it one short.
    Data().dataMap.albums = {14, 15};
    Open();
    EXPECT_FALSE(ClaimEnabled()) << "two of three caught";
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/tRewardProgress"), "收集进度: 2/3");

    // Changes the record behind the open view. The switch to tab 2 and back makes the view count
    // again, giving 3 of 3.
    Data().dataMap.albums.push_back(13);
    Tab(2);
    EXPECT_FALSE(ClaimEnabled()) << "the other catches are not caught";
    Tab(1);
    EXPECT_TRUE(ClaimEnabled());
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/btnConform/Text"), "领取");

    Click("Canvas/AlbumView/**/btnConform");
    EXPECT_EQ(rewards, std::vector<int>{700});
    // roles keeps the numbers of the claimed tabs, here tab 1.
    EXPECT_EQ(Saved().roles, std::vector<int>{1});
    EXPECT_FALSE(ClaimEnabled());
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/btnConform/Text"), "已领取");
    Click("Canvas/AlbumView/**/btnConform");
    EXPECT_EQ(rewards.size(), 1u) << "once per tab";
}

// The reward goes into the record with the claim, not when the coin popup is tapped: a player
// who quits with the popup open keeps it.
TEST_F(AlbumTest, ATabsRewardIsSavedWithItsClaim) {
    Data().dataMap.albums = {13, 14, 15};
    Data().dataMap.money = 40;
    Open();
    Click("Canvas/AlbumView/**/btnConform");
    EXPECT_EQ(rewards, std::vector<int>{700}) << "the popup shows it";
    // showReward only records in this fixture, so the step from 40 to 740 can only come from the
    // claim itself.
    const DataMap saved = Saved();
    EXPECT_EQ(saved.roles, std::vector<int>{1});
    EXPECT_EQ(saved.money, 740);
}

TEST_F(AlbumTest, AnEmptyTabCannotBeClaimed) {
    // Leaves tab 2 without species. 0 of 0 must neither count as complete nor turn the bar's fill
    // into a division by zero.
    config->fishConfigs = {Species(15, 1, 1, 8)};
    Open();
    Tab(2);
    EXPECT_EQ(TextAt("Canvas/AlbumView/**/tRewardProgress"), "收集进度: 0/0");
    EXPECT_FLOAT_EQ(View().progressReward->FillAmount(), 0.0f);
    EXPECT_FALSE(ClaimEnabled());
}
