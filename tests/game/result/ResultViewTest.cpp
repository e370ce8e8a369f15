// The catch result: rows in order with their marks and counts, the pace of the rows, the empty
// catch, the debris money paid once on close, and a second showing that lists only its cast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CoinFlight.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetLayout.h"
#include "fishing/ResultItem.h"
#include "game/result/ResultFixture.h"

namespace {

// Follows the catch result popup from the recorded cast to the money paid on closing. A test sets
// the cast with Caught, opens the popup, and compares its rows after Read has turned each node
// into a plain Row value. Rows arrive over time: tests of the pace step through frames themselves,
// while the others let ShowResult run until the close button appears. Debris is paid by the close
// and not by the showing, so the money checks sit on both sides of that step.
struct Row {
    std::string count;
    bool isNew;
    int stars;
    /// The coin display's amount, or "" when it is hidden.
    std::string money;
    bool operator==(const Row&) const = default;
};

// The test library finds this operator through the type's namespace and uses it to print rows when
// a comparison fails.
std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.count << (r.isNew ? " new" : "") << " stars=" << r.stars << " money=" << r.money << "}";
}

// Stars are counted by adding one for each active picture. The money text is taken only when the
// label's parent node is active, because a hidden coin display may still hold a text; an empty
// string therefore means hidden.
Row Read(const engine::Node& node) {
    const auto* item = node.GetComponent<ResultItem>();
    Row row{item->tNum->GetText(), item->newTip->ActiveSelf(), 0, ""};
    for (const auto& star : item->star->stars) row.stars += star->ActiveSelf();
    const auto& coin = *item->moneyLabel->GetNode().Parent();
    if (coin.ActiveSelf()) row.money = item->moneyLabel->GetText();
    return row;
}

}  // namespace

class ResultViewTest : public RewardScreensTest {
protected:
    std::vector<Row> Rows() const {
        std::vector<Row> out;
        for (const auto& ref : ResultView::Instance->objs) out.push_back(Read(*ref.Get()));
        return out;
    }
    ResultView& View() const { return *ResultView::Instance; }
};

TEST_F(ResultViewTest, ListsNewSpeciesFirstThenTheKnownOnesEachWithCountStarsAndMark) {
    struct Case {
        const char* name;
        std::map<int, int> fresh, known;
        std::vector<Row> rows;
    };
    // Each group comes out in ascending species id, because the catch is a std::map, whatever
    // order the case writes it in: Boot (31001) is written before Clownfish (11002) but listed
    // after it. The amount is the cash of one piece, so three boots still show 25.
    const Case cases[] = {
        {"new and known",
         {{Boot, 3}, {Clownfish, 1}},
         {{Sardine, 2}},
         {{"x1", true, 1, ""}, {"x3", true, 3, "25"}, {"x2", false, 2, ""}}},
        {"known only", {}, {{Bottle, 1}, {Sardine, 4}}, {{"x4", false, 2, ""}, {"x1", false, 5, "40"}}},
        {"new only", {{Sardine, 2}}, {}, {{"x2", true, 2, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Caught(c.fresh, c.known, 123.9f);
        ShowResult();
        EXPECT_EQ(Rows(), c.rows);
        EXPECT_TRUE(Active("Canvas/ResultView/**/panelGet"));
        EXPECT_FALSE(Active("Canvas/ResultView/**/panelNo"));
        // The depth is cut, not rounded: 123.9 shows as 123.
        EXPECT_EQ(View().tMaxDepth->GetText(), ": <color=#F5D62E>123</color> m");
        EXPECT_FALSE(View().item->ActiveSelf()) << "the template stays hidden";
        // Closes the popup so the next case opens it afresh.
        View().ClickClose();
    }
}

TEST_F(ResultViewTest, RowsFollowEachOtherEveryTenthOfASecondAndTheCloseButtonComesLast) {
    Caught({{Clownfish, 1}, {Boot, 1}}, {{Sardine, 1}, {Bottle, 2}});
    const double start = engine::Time::TimeSinceStart();
    ResultView::Instance->Show();
    std::vector<double> rowTimes;
    double buttonTime = -1;
    // The limit of 120 frames, two seconds, keeps a missing button from hanging the test;
    // buttonTime then stays at -1 and the last spacing check fails.
    for (int i = 0; i < 120 && buttonTime < 0; ++i) {
        EXPECT_FALSE(Active("Canvas/ResultView/**/btnOK")) << "close button before row " << rowTimes.size();
        Frames(1);
        // At most one time is recorded per frame, which suffices while rows come several frames
        // apart.
        if (View().objs.size() > rowTimes.size()) rowTimes.push_back(engine::Time::TimeSinceStart() - start);
        if (Active("Canvas/ResultView/**/btnOK")) buttonTime = engine::Time::TimeSinceStart() - start;
    }
    ASSERT_EQ(rowTimes.size(), 4u);
    // Times are read only after whole frames, so a step may be seen up to one frame off its due
    // time.
    const double frame = 1.0 / 60;
    EXPECT_NEAR(rowTimes[0], ResultView::FirstRowDelay, frame);
    for (std::size_t i = 1; i < rowTimes.size(); ++i)
        EXPECT_NEAR(rowTimes[i] - rowTimes[i - 1], ResultView::RowSpacing, frame) << "row " << i;
    EXPECT_NEAR(buttonTime - rowTimes.back(), ResultView::RowSpacing, frame);
    EXPECT_EQ(tourist, std::vector<int>{1}) << "a catch advances the guide from its first step";
}

TEST_F(ResultViewTest, RowsPopInFromNothing) {
    Caught({{Sardine, 1}}, {});
    ResultView::Instance->Show();
    Frames(25);  // the first row has just come
    ASSERT_EQ(View().objs.size(), 1u);
    const float early = View().objs[0]->LocalScale().x;
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(View().objs[0]->LocalScale().x, 1.0f);
}

TEST_F(ResultViewTest, AnEmptyCatchShowsTheEmptyPanelAndTheCloseButtonAfterOneSecond) {
    Caught({}, {});
    ResultView::Instance->Show();
    // The two waits bracket one second: 54 frames are 0.9 s, when the button must be absent, and
    // 12 more make 1.1 s, when it must be there.
    Frames(54);
    EXPECT_TRUE(Active("Canvas/ResultView/**/panelNo"));
    EXPECT_FALSE(Active("Canvas/ResultView/**/panelGet"));
    EXPECT_FALSE(Active("Canvas/ResultView/**/btnOK"));
    Frames(12);
    EXPECT_TRUE(Active("Canvas/ResultView/**/btnOK"));
    EXPECT_TRUE(View().objs.empty());
    EXPECT_TRUE(tourist.empty()) << "nothing caught: the guide stays";
}

TEST_F(ResultViewTest, ClosingPaysEachDebrisRowsCashOnceWhateverItsCount) {
    struct Case {
        const char* name;
        std::map<int, int> fresh, known;
        int paid;
    };
    // Payment goes by row and not by count. In the second case one boot gives 25 and two bottles
    // give 40 once, 65 in all, and the five sardines add nothing.
    const Case cases[] = {
        {"three boots make one row", {{Boot, 3}}, {}, 25},
        {"two debris rows", {{Boot, 1}}, {{Bottle, 2}, {Sardine, 5}}, 65},
        {"fish pay nothing here", {{Clownfish, 2}}, {{Sardine, 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::Single().dataMap.money = 100;
        // Puts the starting 100 into the file as well, so the case that pays nothing finds 100 on
        // reloading even if its close writes nothing.
        GameData::Single().SaveData();
        Caught(c.fresh, c.known);
        ShowResult();
        EXPECT_EQ(GameData::Single().Money(), 100) << "nothing is paid before the close";
        Click("Canvas/ResultView/**/btnOK");
        EXPECT_FALSE(View().Shown());
        EXPECT_EQ(GameData::Single().Money(), 100 + c.paid);
        // Calls the handler directly, since the popup is already closed and its button can no
        // longer be relied on for a click.
        View().ClickClose();
        EXPECT_EQ(GameData::Single().Money(), 100 + c.paid) << "a second close pays nothing";
        // Comes last because it overwrites the record in memory with the saved one.
        EXPECT_EQ(SavedMoney(), 100 + c.paid) << "the payment is kept";
    }
}

TEST_F(ResultViewTest, TheDebrisMoneyFliesFromThePanelToTheCounterAsCoins) {
    CoinFlight& flight = BuildCoinFlight(nullptr, nullptr);
    GameData::Single().dataMap.money = 100;
    Caught({{Boot, 3}}, {{Bottle, 2}});
    ShowResult();
    // The bounds are taken before the click, as closing may change the panel that the coins must
    // start from.
    const engine::Rect panel = engine::WidgetLayout::Of(*View().anim.Get())->ScreenBounds();
    Click("Canvas/ResultView/**/btnOK");
    // The record takes 25 + 40 at once, 100 to 165, while the same 65 is held back until the coins
    // have landed.
    EXPECT_EQ(GameData::Single().Money(), 165) << "paid at once";
    EXPECT_EQ(CoinFlight::HeldMoney(), 65) << "the counter waits for the coins";
    EXPECT_EQ(flight.Flying(), CoinFlight::MaxCoins);
    Frames(1);
    const engine::Node* coin = flight.GetNode().Find("coin");
    ASSERT_NE(coin, nullptr);
    const auto at = engine::WidgetLayout::ScreenCenter(*coin);
    ASSERT_TRUE(at.has_value());
    EXPECT_TRUE(panel.Contains(*at)) << "a coin leaves from the panel, at " << at->x << "," << at->y;
    Frames(120);
    EXPECT_EQ(flight.Flying(), 0);
    EXPECT_EQ(CoinFlight::HeldMoney(), 0);
}

TEST_F(ResultViewTest, ASecondShowingListsOnlyItsOwnCast) {
    GameData::Single().dataMap.money = 0;
    Caught({{Boot, 1}}, {{Sardine, 2}});
    ShowResult();
    View().Hide();  // closed without the button: the first cast's debris is never paid
    Caught({}, {{Bottle, 1}});
    ShowResult();
    Frames(1);  // the first showing's rows go at the end of a frame
    EXPECT_EQ(Rows(), (std::vector<Row>{{"x1", false, 5, "40"}}));
    EXPECT_EQ(world.FindPath("Canvas/ResultView/**/item_1"), nullptr);
    // Only the bottle's 40 is expected; 65 would mean that the boot of the first cast was still
    // being paid.
    View().ClickClose();
    EXPECT_EQ(GameData::Single().Money(), 40);
}

TEST_F(ResultViewTest, TheBestCatchGetsTheLargeCardAndALongListStartsAtTheTopWithItsCue) {
    Caught({{Clownfish, 1}}, {{Sardine, 2}, {Boot, 1}, {Bottle, 1}});
    ShowResult();
    ASSERT_EQ(View().objs.size(), 4u);
    // Rows: the clownfish (new), then the sardine, the boot and the bottle.
    for (std::size_t i = 0; i < View().objs.size(); ++i) {
        const auto* item = View().objs[i]->GetComponent<ResultItem>();
        // Comparing with i == 3 checks both directions: the bottle's icon is enlarged, and those
        // of the other three rows are not.
        EXPECT_EQ(item->icon->GetNode().LocalScale().x > 1, i == 3) << "the five-star bottle is the best catch";
        EXPECT_TRUE(item->tName) << "every row names its species";
    }
    // The hidden template sits among the rows, so its parent leads up to the scroll area.
    auto* scroll = View().item->Parent()->GetComponentInParent<engine::ScrollRect>();
    Frames(2);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f) << "the new species at the top stay in view";
    EXPECT_TRUE(View().moreCue->ActiveSelf());
    // Position 1 is the top and 0 the bottom; the frames after the jump give the cue time to
    // follow.
    scroll->SetVerticalNormalizedPosition(0);
    Frames(2);
    EXPECT_FALSE(View().moreCue->ActiveSelf()) << "nothing more below the end";
}
