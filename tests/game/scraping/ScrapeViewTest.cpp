// The scraping screen: the list in bag order, the model and its framing, the value of the
// pieces, meat quality and the perfect record, the next/close flow with its delays, the
// beginner's hint, a full meat stock, bad bag entries, and what survives a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/scraping/ScrapeFixture.h"

// Runs the scraping screen that the fixture builds, frame by frame, against a sandboxed player
// record. A typical test fills the bag, opens the screen, takes pieces off through ApplyDamage
// instead of knife strokes, leaves with ClickNext or ClickClose, and then checks the screen's
// fields and the record. Waits are counted in frames at about 60 a second, so 0.4 s is 24 frames.
// Saved() replaces the record in memory with the one on disk, so whatever was not saved is gone
// afterwards. Bag() appends, so loops that need a fresh bag reset dataMap first.
TEST_F(ScrapeTest, OpensOnTheBagInOrderAndBringsInTheFirstFish) {
    Bag({Shrimp, Bream, Shrimp});
    View().Show();
    EXPECT_TRUE(View().Shown());
    EXPECT_EQ(ListIds(), (std::vector<int>{Shrimp, Bream, Shrimp}));
    EXPECT_FALSE(View().nowFish) << "nothing is selected for the first 0.1 s";
    Frames(45);
    ASSERT_TRUE(View().nowFish);
    EXPECT_EQ(View().nowFish.Get(), View().fishItems[0].Get());
    EXPECT_TRUE(View().fishItems[0]->select->ActiveSelf());
    EXPECT_FALSE(View().fishItems[1]->select->ActiveSelf());
    EXPECT_EQ(View().textName->GetText(), "");  // no localisation table here
    EXPECT_EQ(View().textScale->GetText(), "0/4");
    EXPECT_FALSE(View().nextBtn->ActiveSelf());
    ASSERT_TRUE(View().nowFishObj);
    const int pieces = static_cast<int>(Pieces().size());
    EXPECT_EQ(View().pieceCount, pieces);
    // The fish's full value is shared evenly over its pieces: a Shrimp worth 4 with 100 pieces
    // would pay 0.04 for each.
    EXPECT_FLOAT_EQ(View().everyScaleValue, 4.0f / pieces);
    ASSERT_TRUE(View().knifeMove);
    EXPECT_EQ(View().knifeMove->config->level, 1);
    // The camera frames the model over 0.5 s, then the zoom slider is back at 1 and usable.
    Frames(20);
    EXPECT_NEAR(View().scrapeWord->scrapeCamera->OrthographicSize(), View().nowFishObj->cameraSize, 1e-4f);
    EXPECT_FLOAT_EQ(View().slider->Value(), 1);
    EXPECT_TRUE(View().slider->Interactable());
    // The slider multiplies the model's own framing, so 1.5 shows half as much again and 1
    // restores it.
    View().slider->SetValue(1.5f);
    EXPECT_NEAR(View().scrapeWord->scrapeCamera->OrthographicSize(), View().nowFishObj->cameraSize * 1.5f, 1e-4f);
}

TEST_F(ScrapeTest, TheModelsScalesCoverTheOpaquePictureOnly) {
    // 64 x 32 px at 12 + 3 log2(20) = 25 cells across: 13 rows of whole or mostly opaque cells.
    Bag({Bream});
    Open();
    const auto& map = *View().nowFishObj->fishScalesTilemap->tilemap.Get();
    EXPECT_EQ(map.CellBounds().size.x, CellsAcross(20));
    // With 25 cells across 64 px a cell is 2.56 px, so 32 px make 12.5 rows, rounded to 13. The
    // picture is opaque throughout, so all 25 x 13 = 325 cells must hold a tile; one empty cell
    // breaks the equality.
    EXPECT_EQ(map.TileCount(), CellsAcross(20) * map.CellBounds().size.y);
    EXPECT_EQ(View().pieceCount, map.TileCount());
}

TEST_F(ScrapeTest, MeatQualityRoundsHalvesToEvenWithAFloorOfFive) {
    // 12.5 and 13.5 are exact in binary, so 12 and 14 really test the tie rule and not a float
    // error. 2.4 and 0 show the floor.
    const std::pair<float, int> cases[] = {{2.4f, 5},   {0, 5},   {4.9f, 5},  {12.5f, 12},
                                           {13.5f, 14}, {20, 20}, {89.6f, 90}};
    for (auto [collected, quality] : cases) EXPECT_EQ(MeatQuality(collected), quality) << collected;
}

TEST_F(ScrapeTest, AWholeCleanFishIsPerfectMeatAndEntersThePerfectListOnce) {
    Bag({Bream, Bream});
    Open();
    Remove();
    // The total is a sum of many float shares (20 / 325 each), hence the tolerance.
    EXPECT_NEAR(View().currentScaleValue, 20, 1e-3f);
    EXPECT_EQ(View().textScale->GetText(), "20/20");
    EXPECT_TRUE(View().nextBtn->ActiveSelf());
    EXPECT_EQ(View().nextBtnText->GetText(), "下一条");
    View().ClickNext();
    // Covers the 0.4 s before the next model appears and the time its pieces need to start.
    // Without the wait there is no model, Pieces() is empty and the next Remove() would do
    // nothing.
    Frames(45);
    Remove();
    View().ClickClose();
    Frames(45);
    const DataMap saved = Saved();
    ASSERT_EQ(saved.scaledFishes.size(), 2u);
    for (const FishData& meat : saved.scaledFishes) EXPECT_EQ(meat.value, 20);
    // Both Breams were cleaned completely, yet the species is entered a single time.
    EXPECT_EQ(saved.prefect, std::vector<int>{Bream});
    EXPECT_TRUE(saved.unscaledFishes.empty());
}

TEST_F(ScrapeTest, WorkedFishBecomeMeatOfTheirCollectedValue) {
    struct Case {
        const char* name;
        int species;
        int removed;  // pieces taken off; -1 for a single broken one
        int quality;
        bool perfect;
    };
    // Three Bream pieces collect only 3 x 20 / 325, about 0.18, so the floor of 5 decides the
    // quality. For the Shrimp that floor is already above its full value of 4, so one piece is
    // enough for a perfect entry.
    const Case cases[] = {
        {"a single broken scale", Bream, -1, 5, false},
        {"a few scales of a small value", Bream, 3, 5, false},
        {"a value-4 fish is always perfect", Shrimp, 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::Single().dataMap = DataMap{};
        Bag({c.species});
        Open();
        // SetActioned marks the fish as worked without paying anything, as a broken piece does, so
        // the collected value stays 0.
        if (c.removed < 0)
            View().SetActioned();
        else
            Remove(c.removed);
        EXPECT_TRUE(View().actioned);
        View().ClickClose();
        Frames(45);
        const DataMap saved = Saved();
        ASSERT_EQ(saved.scaledFishes.size(), 1u);
        EXPECT_EQ(saved.scaledFishes[0].id, c.species);
        EXPECT_EQ(saved.scaledFishes[0].value, c.quality);
        EXPECT_EQ(!saved.prefect.empty(), c.perfect);
    }
}

TEST_F(ScrapeTest, FiftyPiecesOnAValueOfHundredWithFiveBrokenEndAtNinety) {
    Bag({Grouper});
    Open();
    // Overrides the model's own piece count: 100 / 50 makes each piece worth 2, and 45 paid pieces
    // give 90. The five broken ones are simply never paid.
    View().SetEveryScaleValue(50);
    for (int i = 0; i < 45; ++i) View().IncrementTotalValue();
    EXPECT_NEAR(View().currentScaleValue, 90, 1e-3f);
    EXPECT_EQ(View().textScale->GetText(), "90/100");
    View().ClickClose();
    // No frame runs between the close and this read, so the meat must be on disk before the worked
    // fish has finished leaving.
    EXPECT_EQ(Saved().scaledFishes.at(0).value, 90);
}

TEST_F(ScrapeTest, OneFishMakesNextAFinishThatCloses) {
    Bag({Bream});
    Open();
    Remove(1);
    // The label depends on whether another fish follows; with two in the bag the same button
    // offers the next one.
    EXPECT_EQ(View().nextBtnText->GetText(), "完成");
    View().ClickNext();
    EXPECT_TRUE(View().waiting);
    Frames(30);
    EXPECT_TRUE(View().Shown()) << "a worked fish leaves for 0.6 s first";
    // 30 + 10 frames is about 0.67 s, just past the 0.6 s the worked fish takes to leave.
    Frames(10);
    EXPECT_FALSE(View().Shown());
    EXPECT_FALSE(View().scrapeWord) << "the scene space goes with the screen";
    EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial(key1)"});
    EXPECT_EQ(GameData::Single().FishMeatCount(), 1);
}

TEST_F(ScrapeTest, ASecondCloseWhileTheWorkedFishLeavesChangesNothing) {
    Bag({Bream, Shrimp});
    Open();
    Remove(2);
    View().ClickClose();
    // This click falls within the 0.6 s leaving time. If it were handled like the first, the ad
    // could be requested twice or the Bream stored twice.
    View().ClickClose();
    Frames(60);
    EXPECT_FALSE(View().Shown());
    EXPECT_EQ(ads.calls, std::vector<std::string>{"interstitial(key1)"});
    const DataMap saved = Saved();
    EXPECT_EQ(Ids(saved.scaledFishes), std::vector<int>{Bream});
    EXPECT_EQ(Ids(saved.unscaledFishes), std::vector<int>{Shrimp});
}

TEST_F(ScrapeTest, TheNextModelWaitsLongerAfterAWorkedFish) {
    struct Case {
        const char* name;
        bool worked;
        int framesWithout;  // the next model is not yet there
        int framesWith;     // it is
    };
    // The frame counts bracket each delay: 0.4 s is 24 frames, between 23 and 26, and 0.1 s is 6
    // frames, between 5 and 8. Changing a delay means changing both bounds.
    const Case cases[] = {{"worked: 0.4 s", true, 23, 26}, {"untouched: 0.1 s", false, 5, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameData::Single().dataMap = DataMap{};
        Bag({Bream, Shrimp});
        Open();
        if (c.worked) Remove(2);
        View().ClickNext();
        // The old model is let go at once by the click, so any model found later is the new one.
        EXPECT_FALSE(View().nowFishObj);
        Frames(c.framesWithout);
        EXPECT_FALSE(View().nowFishObj);
        Frames(c.framesWith - c.framesWithout);
        ASSERT_TRUE(View().nowFishObj);
        EXPECT_EQ(View().nowFish->fishConfig.id, Shrimp);
        // Only a worked fish left the bag; an untouched one stays listed.
        EXPECT_EQ(ListIds().size(), c.worked ? 1u : 2u);
        EXPECT_EQ(Ids(GameData::Single().FishDatas()),
                  c.worked ? std::vector<int>{Shrimp} : (std::vector<int>{Bream, Shrimp}));
        View().Hide();
    }
}

TEST_F(ScrapeTest, ASquarerScreenShowsMoreAndAWiderOneKeepsTheFraming) {
    // The factor is 16:9 divided by the screen's aspect, but at least 1: 1440 x 1080 gives (16/9)
    // / (4/3) = 4/3, while 2520 x 1080 would give about 0.76 and stays at 1.
    const std::pair<engine::Vec2, float> cases[] = {{{1440, 1080}, 4.0f / 3.0f}, {{1920, 1080}, 1}, {{2520, 1080}, 1}};
    for (auto [size, factor] : cases) {
        SCOPED_TRACE(size.x);
        // The size is set before the screen opens, so that the framing is worked out for it.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Bag({Bream});
        Open();
        EXPECT_NEAR(View().screenBv, factor, 1e-4f);
        EXPECT_NEAR(View().cameraSize, View().nowFishObj->cameraSize * factor, 1e-4f);
        View().Hide();
    }
}

TEST_F(ScrapeTest, TheHintShowsUntilACastHasReachedAHundredMetres) {
    for (auto [depth, shown] : {std::pair{0, true}, {99, true}, {100, false}, {240, false}}) {
        GameData::Single().SetMaxDepth(depth);
        Bag({Bream});
        View().Show();
        // Checked without running a frame, so Show itself must decide on the hint. 99 and 100 pin
        // the limit: at exactly 100 it is gone.
        EXPECT_EQ(View().TipObj->ActiveSelf(), shown) << depth;
        View().Hide();
    }
}

TEST_F(ScrapeTest, AFullMeatStockRefusesEveryFishWithTheToast) {
    // Stock exactly at capacity and stock already above it must both refuse, so a test for
    // equality alone would fail the second round.
    for (int extra : {0, 3}) {
        SCOPED_TRACE(extra);
        GameData::Single().dataMap = DataMap{};
        Bag({Bream});
        auto& meat = GameData::Single().FishMeats();
        for (int i = 0; i < GameData::Single().MaxBagCapacity() + extra; ++i)
            meat.push_back(FishData{.id = Bream, .value = 9});
        Frames(60);  // toasts are held back at the very start
        Open();
        EXPECT_FALSE(View().nowFishObj);
        EXPECT_FALSE(View().nextBtn->ActiveSelf());
        const auto tips = Tips::single()->ShownTips();
        EXPECT_NE(std::find(tips.begin(), tips.end(), ScrapeView::FullMeat), tips.end());
        EXPECT_EQ(GameData::Single().FishCount(), 1);
        View().ClickClose();
        // No fish was worked, so the screen closes within the click, without the 0.6 s leaving
        // time.
        EXPECT_FALSE(View().Shown());
        Frames(120);
    }
}

TEST_F(ScrapeTest, BagFishWithoutARecordOrAModelStayInTheBagAndOutOfTheList) {
    // A bad entry stands before each good one, so list positions 0 and 1 are bag positions 1 and
    // 3. Removing by list position would take out the wrong fish.
    Bag({Unknown, Bream, NoModel, Shrimp});
    Open();
    EXPECT_EQ(ListIds(), (std::vector<int>{Bream, Shrimp}));
    const auto errors = sandbox->log.Of(engine::LogLevel::Error);
    auto mentions = [&](int id) {
        return std::any_of(errors.begin(), errors.end(),
                           [id](const std::string& l) { return l.find(std::to_string(id)) != std::string::npos; });
    };
    EXPECT_TRUE(mentions(Unknown));
    EXPECT_TRUE(mentions(NoModel));
    // Working the listed fish removes exactly its own bag entry.
    Remove();
    View().ClickNext();
    Frames(45);
    Remove();
    View().ClickClose();
    const DataMap saved = Saved();
    EXPECT_EQ(Ids(saved.unscaledFishes), (std::vector<int>{Unknown, NoModel}));
    EXPECT_EQ(Ids(saved.scaledFishes), (std::vector<int>{Bream, Shrimp}));
}

TEST_F(ScrapeTest, OnlyAFinishedFishIsSavedSoAKillMidScrapeLosesNothing) {
    Bag({Bream, Shrimp});
    // Bag() changes only the record in memory; this writes the state that a restart should find
    // again.
    GameData::Single().SaveData();
    Open();
    Remove(5);
    EXPECT_EQ(Ids(Saved().unscaledFishes), (std::vector<int>{Bream, Shrimp})) << "the worked fish is still a fish";
    EXPECT_TRUE(Saved().scaledFishes.empty());
}

TEST_F(ScrapeTest, TheKnifeFollowsAPressAndIgnoresOneWhileBusy) {
    // Level 3 maps to knife id 2 in the test table, so the level and the template's number differ
    // and cannot be confused.
    GameData::Single().SetKnifeLevel(3);
    Bag({Bream});
    Open();
    ASSERT_TRUE(View().knifeMove);
    EXPECT_EQ(View().knifeMove->config->level, 3);
    EXPECT_EQ(View().knifeMove->GetNode().Name(), "knife_2") << "the template of the record's id";
    const engine::Vec2 centre{960, 540};
    engine::Input::QueuePointer(engine::PointerAction::Down, engine::MousePointerId, centre);
    Frames(1);
    EXPECT_TRUE(View().ShowKnife());
    const engine::Vec3 at = View().knifeMove->GetNode().Position();
    // The press is at the middle of the screen, which the scene camera maps to the scrape parent's
    // place at (1000, 1000).
    EXPECT_NEAR(at.x, 1000, 1e-3f);
    EXPECT_NEAR(at.y, 1000, 1e-3f);
    engine::Input::QueuePointer(engine::PointerAction::Up, engine::MousePointerId, centre);
    Frames(1);
    EXPECT_FALSE(View().ShowKnife());
    EXPECT_FALSE(View().knifeMove->isMoving);
    View().waiting = true;
    View().PointDown();
    EXPECT_FALSE(View().ShowKnife());
    // A release whose press was refused must also leave the knife at rest.
    View().PointUp();
    EXPECT_FALSE(View().knifeMove->isMoving);
}

TEST_F(ScrapeTest, KeysAndTheWheelWorkTheScreensOwnWidgets) {
    Bag({Bream, Shrimp});
    Open();
    // The slider can be used only after the 0.5 s camera framing, so the wheel has to wait for it.
    Frames(30);
    const float size = View().scrapeWord->scrapeCamera->OrthographicSize();
    engine::Input::QueueWheel(2);
    Frames(1);
    // Two wheel steps take the slider from 1 to 0.8, which is 0.1 a step.
    EXPECT_NEAR(View().slider->Value(), 0.8f, 1e-4f);
    EXPECT_LT(View().scrapeWord->scrapeCamera->OrthographicSize(), size) << "wheel up zooms in";
    engine::Input::QueueKey("N", true);
    Frames(1);
    engine::Input::QueueKey("N", false);
    Frames(1);
    EXPECT_EQ(View().nowFish->fishConfig.id, Bream) << "no next button before the fish is worked";
    Remove(1);
    engine::Input::QueueKey("Tab", true);
    Frames(1);
    engine::Input::QueueKey("Tab", false);
    // Longer than the 24 frames that the next model waits after a worked fish.
    Frames(30);
    EXPECT_EQ(View().nowFish->fishConfig.id, Shrimp);
    engine::Input::QueueKey("Escape", true);
    // One frame is enough here because the Shrimp on screen is untouched and has no leaving time.
    Frames(1);
    EXPECT_FALSE(View().Shown());
}
