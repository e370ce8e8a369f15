// The deck figure: the button walk between the outer spots, the spot contacts that set the
// offered action, the walk to a pressed spot with its 0.5 s guard and the action at arrival
// (at once when already there), the cast freeze, the facing, and the feed bubble.
#include "fishing/PlayerMove.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "fishing/DeckPlayer.h"
#include "localization/LocalInit.h"
#include "startup/GameStatus.h"

namespace {

using Journal = std::vector<std::string>;

// Places a figure on a deck with three trigger spots, drives it by button, by request and by
// pointer, and checks its position, its animation and a journal of calls to the main screen.
// Entering or leaving a spot writes "action" with the spot's number or 0, and a finished request
// writes "go". The order of the journal matters as much as its content, since the offered action
// has to be right before "go" uses it. StandAt clears the journal once contacts have settled, so a
// case sees only what its own input causes.
constexpr float FishingX = -9.4f, ScrapeX = -1.5f, FeedX = 5.6f;
// The spots' centres: boxes of 2.6 standing on the deck floor at 1.35.
constexpr float SpotY = 2.65f;

// A deck like the main scene's: three trigger spots, the figure on the fishing spot, and the
// main screen's two calls written to a journal.
class PlayerMoveTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Log::SetQuiet(true);  // no pictures are loaded in tests
        status = &world.CreateNode("GameStatus").AddComponent<GameStatus>();
        deck = &world.CreateNode("Deck");
        Spot("colliderFishing", FishingX);
        Spot("colliderScrape", ScrapeX);
        Spot("colliderFeed", FeedX);
        player = &BuildDeckPlayer(*deck);
        // Both calls to the main screen are replaced, so the figure runs here without that screen.
        player->mainScreen.refreshActionUI = [this](int i) { journal.push_back("action " + std::to_string(i)); };
        player->mainScreen.clickGoFishing = [this] { journal.push_back("go"); };
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    void Spot(const char* name, float x) {
        engine::Node& spot = deck->CreateChild(name);
        spot.SetLocalPosition({x, SpotY, 0});
        auto& box = spot.AddComponent<engine::BoxCollider2D>();
        box.SetIsTrigger(true);
        box.SetSize({1.6f, 2.6f});
    }
    engine::Node& Figure() const { return player->GetNode(); }
    float X() const { return Figure().LocalPosition().x; }
    /// Puts the figure at `x` and lets its contacts settle; the journal starts empty.
    void StandAt(float x) {
        Figure().SetLocalPosition({x, SpotY, 0});
        // Moving the node alone reports no contact; the frames let the old spot be left and the
        // new one entered before the journal is cleared.
        Frames(2);
        journal.clear();
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product just below a whole number does
    // not lose one. 0.55 s is 33 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    GameStatus* status = nullptr;
    engine::Node* deck = nullptr;
    PlayerMove* player = nullptr;
    Journal journal;
};

}  // namespace

TEST_F(PlayerMoveTest, TheFigureStartsOnTheFishingSpotAndOffersFishing) {
    Frames(1);
    EXPECT_EQ(PlayerMove::Instance, player);
    EXPECT_EQ(Figure().Name(), "PlayerMove");
    EXPECT_FLOAT_EQ(X(), FishingX);
    EXPECT_EQ(journal, (Journal{"action 1"}));
    EXPECT_EQ(player->spriteAnim->nowName, "idle");
}

TEST_F(PlayerMoveTest, ButtonWalkStaysBetweenTheFishingAndFeedingSpots) {
    struct Case {
        const char* what;
        float from;
        int direction;
        float seconds;
        float to;
    };
    // The outer spots are 15 units apart. One second moves the figure from -9.4 to -4.4; ten
    // seconds would cover 50 units, so it has to stop at 5.6.
    const Case cases[] = {
        {"left at the fishing spot stays there", FishingX, -1, 1, FishingX},
        {"five units a second", FishingX, 1, 1, FishingX + 5},
        {"stops at the feeding spot", FishingX, 1, 10, FeedX},
        {"right at the feeding spot stays there", FeedX, 1, 1, FeedX},
        {"left from the middle", 0, -1, 0.5f, -2.5f},
    };
    for (const auto& c : cases) {
        StandAt(c.from);
        // The z of 3 is there to be put right: walking must bring the figure back to z 0 and leave
        // its height alone.
        Figure().SetLocalPosition({c.from, SpotY, 3});
        c.direction < 0 ? player->MoveLeft(true) : player->MoveRight(true);
        Seconds(c.seconds);
        EXPECT_NEAR(X(), c.to, 1e-3f) << c.what;
        EXPECT_EQ(Figure().LocalPosition().y, SpotY) << c.what;
        EXPECT_EQ(Figure().LocalPosition().z, 0) << c.what;
        c.direction < 0 ? player->MoveLeft(false) : player->MoveRight(false);
        const float stopped = X();
        Seconds(0.5f);
        EXPECT_EQ(X(), stopped) << c.what << ": released";
    }
}

TEST_F(PlayerMoveTest, WalkingAcrossTheDeckOffersEachSpotInTurn) {
    Frames(1);
    player->MoveRight(true);
    // Four seconds at five units a second cover more than the 15 units to the last spot. The gaps
    // between spots offer action 0.
    Seconds(4);
    EXPECT_EQ(journal, (Journal{"action 1", "action 0", "action 2", "action 0", "action 3"}));
}

TEST_F(PlayerMoveTest, FacingFollowsTheWalkAndIdleKeepsIt) {
    Frames(1);
    struct Step {
        bool right;
        bool down;
        const char* anim;
        bool mirrored;
    };
    // The picture is mirrored while facing left. Releasing the button changes only the animation,
    // so the fourth step is idle and still mirrored. No frame runs between the steps: the calls
    // themselves apply the change.
    const Step steps[] = {
        {true, true, "walk", false},  {true, false, "idle", false}, {false, true, "walk", true},
        {false, false, "idle", true}, {true, true, "walk", false},
    };
    for (const auto& s : steps) {
        if (s.right)
            player->MoveRight(s.down);
        else
            player->MoveLeft(s.down);
        EXPECT_EQ(player->direction, s.down ? (s.right ? 1 : -1) : 0);
        EXPECT_EQ(player->spriteAnim->nowName, s.anim);
        EXPECT_EQ(player->roleIcon->FlipX(), s.mirrored);
    }
}

TEST_F(PlayerMoveTest, APressedSpotIsWalkedToAndItsActionRunsOnArrival) {
    struct Case {
        float from;
        int index;
        float to;
        Journal actions;  // after the press
        bool mirrored;
    };
    // A walk passes over the spots between, and their contacts are reported as in a button walk.
    // "go" must come after the target's own action, otherwise the main screen would act on the
    // spot before it.
    const Case cases[] = {
        {FishingX, 3, FeedX, {"action 0", "action 2", "action 0", "action 3", "go"}, false},
        {FeedX, 1, FishingX, {"action 0", "action 2", "action 0", "action 1", "go"}, true},
        {FishingX, 2, ScrapeX, {"action 0", "action 2", "go"}, false},
        {ScrapeX, 9, FeedX, {"action 0", "action 3", "go"}, false},  // any other index: feeding
    };
    for (const auto& c : cases) {
        StandAt(c.from);
        Seconds(1);  // past the previous request's guard
        player->ClickMoveTo(c.index);
        EXPECT_TRUE(player->isMoving);
        EXPECT_EQ(player->spriteAnim->nowName, "walk");
        EXPECT_EQ(player->roleIcon->FlipX(), c.mirrored);
        Seconds(0.5f);
        // The walk fits in half a second whether it covers 15 units or about 7; the extra frame
        // lets the arrival be handled.
        Frames(1);
        EXPECT_FALSE(player->isMoving);
        EXPECT_FLOAT_EQ(X(), c.to);
        EXPECT_EQ(player->spriteAnim->nowName, "idle");
        EXPECT_EQ(journal, c.actions) << "to spot " << c.index;
    }
}

TEST_F(PlayerMoveTest, ASpotWithinTwoTenthsIsActedOnWithoutWalking) {
    struct Case {
        float offset;
        bool atOnce;
    };
    // Offsets of 0.15 and -0.19 lie within the 0.2 reach and act at once, while 0.3 and -1 need a
    // walk. Even one unit away the figure still touches the spot, so the journal gains "go" and no
    // change of action.
    for (const Case c : {Case{0, true}, Case{0.15f, true}, Case{-0.19f, true}, Case{0.3f, false}, Case{-1, false}}) {
        StandAt(FishingX + c.offset);
        Seconds(1);
        player->ClickMoveTo(1);
        EXPECT_EQ(journal, c.atOnce ? Journal{"go"} : Journal{}) << c.offset;
        EXPECT_EQ(player->isMoving, !c.atOnce) << c.offset;
        Seconds(0.6f);
        EXPECT_EQ(journal, (Journal{"go"})) << c.offset;
        // Acting at once does not pull the figure to the centre; it stays at its offset. Only a
        // walk ends exactly on the spot.
        EXPECT_FLOAT_EQ(X(), c.atOnce ? FishingX + c.offset : FishingX);
    }
}

TEST_F(PlayerMoveTest, ASecondRequestWithinHalfASecondIsIgnored) {
    struct Case {
        float after;
        bool accepted;
    };
    // The first request acts at once, so its walk is over long before the second comes.
    for (const Case c : {Case{0.2f, false}, Case{0.45f, false}, Case{0.55f, true}, Case{1, true}}) {
        StandAt(FishingX);
        Seconds(1);
        player->ClickMoveTo(1);
        Seconds(c.after);
        player->ClickMoveTo(1);
        EXPECT_EQ(journal, c.accepted ? (Journal{"go", "go"}) : Journal{"go"}) << c.after;
    }
    // A request refused by the guard does not move the guard on.
    StandAt(FishingX);
    Seconds(1);
    player->ClickMoveTo(1);
    Seconds(0.3f);
    player->ClickMoveTo(1);
    Seconds(0.3f);
    // Presses come at 0, 0.3 and 0.6 s. The third is 0.6 s after the accepted one but only 0.3 s
    // after the refused one, so it passes only if the refusal left the guard alone.
    player->ClickMoveTo(1);
    EXPECT_EQ(journal, (Journal{"go", "go"}));
}

TEST_F(PlayerMoveTest, ACastFreezesTheFigure) {
    Frames(1);
    status->isFishing = true;
    player->MoveRight(true);
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), FishingX);
    // The held direction is dropped during the cast, not just held back, so the figure does not
    // start walking by itself when the cast ends.
    EXPECT_EQ(player->direction, 0);
    player->ClickMoveTo(3);
    EXPECT_FALSE(player->isMoving);
    Seconds(1);
    // The one entry is the contact from the first frame. The request made during the cast is
    // neither carried out nor kept for later.
    EXPECT_EQ(journal, (Journal{"action 1"}));

    status->isFishing = false;  // the cast is over: the figure waits for new input
    Seconds(1);
    EXPECT_FLOAT_EQ(X(), FishingX);
    player->ClickMoveTo(2);
    EXPECT_TRUE(player->isMoving);
}

TEST_F(PlayerMoveTest, TheFeedBubbleShowsItsIconAndLocalisedCaption) {
    // The captions are looked up through this component, so it needs its language and texts before
    // SetFeedIcon is called.
    auto& local = world.CreateNode("LocalInit").AddComponent<LocalInit>();
    local.LanguageName = "cn";
    local.maps["cn"] = {{"feed", "喂食"}, {"help", "帮助"}};
    // Empty sprites are enough, since the icon is compared by pointer.
    auto meat = std::make_shared<engine::Sprite>();
    auto sos = std::make_shared<engine::Sprite>();
    player->SetFeedIcon(meat, 3);
    EXPECT_EQ(player->feedIcon->GetSprite(), meat);
    EXPECT_EQ(player->tFeed->Text(), "喂食");
    // The number chooses the caption: 3 takes the text for "feed" and 4 the one for "help".
    player->SetFeedIcon(sos, 4);
    EXPECT_EQ(player->feedIcon->GetSprite(), sos);
    EXPECT_EQ(player->tFeed->Text(), "帮助");
}

TEST_F(PlayerMoveTest, PressingASpotOnScreenSendsTheFigureThere) {
    // 108 pixels per unit, the view centred on the spots' row.
    engine::Screen::SetSize(1920, 1080);
    engine::InputSystem input;
    engine::Node& eye = world.CreateNode("Main Camera");
    eye.SetPosition({0, SpotY, -10});
    // Half the view height is 5 units, so 1080 pixels show 10 units, which gives the 108 used
    // below.
    eye.AddComponent<engine::Camera>().SetOrthographicSize(5);
    Seconds(1);
    journal.clear();
    // The view is centred on x 0, so the scraping spot at -1.5 lies at 960 - 162 = 798 pixels.
    // Half the screen height, 540, is the row of the spots.
    const engine::Vec2 scrape{960 + ScrapeX * 108, 540};
    engine::Input::QueuePointer(engine::PointerAction::Down, engine::MousePointerId, scrape);
    // A frame between down and up lets the press be seen as held before it is released.
    Frames(1);
    engine::Input::QueuePointer(engine::PointerAction::Up, engine::MousePointerId, scrape);
    // Long enough for the half-second walk and the arrival.
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(X(), ScrapeX);
    EXPECT_EQ(journal, (Journal{"action 0", "action 2", "go"}));
    // The size is global, so it goes back to the value other tests expect.
    engine::Screen::SetSize(1280, 720);
}
