// The knife without a mouse: arrow keys or the right stick move the pointer, Space or a trigger
// is the finger on the scraping area, so a stroke scrapes, and refuses, as a finger's does.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "game/scraping/ScrapeFixture.h"
#include "scraping/KnifeKeys.h"
#include "scraping/KnifeMove.h"

namespace {

// SetUp announces this device number and both pad helpers send on it, so all three have to agree.
constexpr int Pad = 2;

// One way of holding the knife down and leaning it one way.
struct Hand {
    const char* name;
    void (*press)(bool down);
    // Takes the sign of the direction: 1 leans right, -1 left, and 0 lets go.
    void (*lean)(float x);
};

void KeyPress(bool down) { engine::Input::QueueKey("Space", down); }
// Both arrows are queued on every call, so a change of direction never leaves the old one held: -1
// sends Right up and Left down, 0 sends both up.
void KeyLean(float x) {
    engine::Input::QueueKey("Right", x > 0);
    engine::Input::QueueKey("Left", x < 0);
}
void PadPress(bool down) {
    engine::Input::QueuePadAxis(Pad, engine::Input::PadAxisCode("righttrigger"), down ? 1.0f : 0.0f);
}
void PadLean(float x) { engine::Input::QueuePadAxis(Pad, engine::Input::PadAxisCode("rightx"), x); }

// Tests loop over both hands in one world, so each pass has to let go of its lean and press before
// the next hand starts.
const Hand Hands[] = {{"keys", KeyPress, KeyLean}, {"pad", PadPress, PadLean}};

class KnifeKeysTest : public ScrapeTest {
protected:
    void SetUp() override {
        ScrapeTest::SetUp();
        engine::Input::QueuePadDevice(Pad, true);
        Bag({Grouper, Bream});
        Open();
        Frames(30);
        // Stops the test here if the opened screen has no knife, because the stroke tests
        // dereference it unchecked.
        ASSERT_TRUE(View().knifeMove);
    }
    /// The mouse parks the pointer at the model's left, as a player's hand would before a stroke.
    void Park(float x) {
        engine::Input::QueuePointer(engine::PointerAction::Move, engine::MousePointerId, {x, 540});
        Frames(1);
    }
    // Looked up on each call and dereferenced unchecked, so the node has to be found even while it
    // is inactive.
    const engine::Node& Ring() const { return *world.FindPath("ScrapeView/content/knifePointer"); }
};

}  // namespace

TEST_F(KnifeKeysTest, AStrokeToTheRightFollowsThePointerAndScrapesAtAnUnbreakingSpeed) {
    for (const Hand& hand : Hands) {
        SCOPED_TRACE(hand.name);
        Park(500);
        hand.press(true);
        Frames(1);
        EXPECT_TRUE(View().ShowKnife()) << "the press on the scraping area";
        hand.lean(1);
        // From 500 to beyond 900 in 40 frames means the pointer has to average more than 10 pixels
        // a frame.
        Frames(40);
        const KnifeMove& knife = *View().knifeMove.Get();
        EXPECT_TRUE(knife.IsMovingLeftToRight());
        EXPECT_GT(engine::Input::MousePosition().x, 900) << "the pointer travelled";
        EXPECT_NEAR(knife.GetMouseSpeed(), KnifeKeys::Speed, 60) << "one speed, below the knife's break speed";
        EXPECT_LT(knife.GetMouseSpeed(), knife.config->speed);
        // A copy of the position, so the check five frames later compares against where the knife
        // was.
        const engine::Vec3 at = knife.GetNode().Position();
        Frames(5);
        EXPECT_GT(knife.GetNode().Position().x, at.x) << "the knife follows the pointer";
        hand.lean(0);
        hand.press(false);
        Frames(1);
        EXPECT_FALSE(View().ShowKnife());
        EXPECT_FALSE(knife.isMoving);
    }
    // Checked once after the loop, so a scraping stroke by either hand satisfies it.
    EXPECT_TRUE(View().actioned) << "the strokes took pieces off";
}

TEST_F(KnifeKeysTest, AStrokeToTheLeftIsMeasuredAsOne) {
    for (const Hand& hand : Hands) {
        SCOPED_TRACE(hand.name);
        Park(1400);
        hand.press(true);
        hand.lean(-1);
        Frames(20);
        // Read while the lean is still held, because a pointer at rest measures as left to right.
        EXPECT_FALSE(View().knifeMove->IsMovingLeftToRight());
        hand.lean(0);
        hand.press(false);
        Frames(1);
    }
}

TEST_F(KnifeKeysTest, ABusyScreenRefusesThePressAsItRefusesAFinger) {
    View().waiting = true;
    for (const Hand& hand : Hands) {
        SCOPED_TRACE(hand.name);
        hand.press(true);
        Frames(2);
        EXPECT_FALSE(View().ShowKnife());
        hand.press(false);
        Frames(1);
    }
}

TEST_F(KnifeKeysTest, ARingMarksThePointerWhileTheKnifeIsUpAndTheMouseTakesOver) {
    EXPECT_FALSE(Ring().ActiveSelf());
    KeyLean(1);
    Frames(3);
    // Letting go of the arrow does not hide the ring; it stays until the knife or the mouse takes
    // over.
    KeyLean(0);
    Frames(1);
    EXPECT_TRUE(Ring().ActiveSelf()) << "keys steer the pointer";
    KeyPress(true);
    Frames(2);
    EXPECT_FALSE(Ring().ActiveSelf()) << "the knife itself shows where it is";
    KeyPress(false);
    Frames(1);
    EXPECT_TRUE(Ring().ActiveSelf());
    Park(200);
    Frames(1);
    EXPECT_FALSE(Ring().ActiveSelf()) << "the mouse moved on its own";
}

TEST_F(KnifeKeysTest, ClosingTheScreenMidStrokeLetsGo) {
    KeyPress(true);
    Frames(2);
    ASSERT_TRUE(View().ShowKnife());
    // Space is still down when the screen closes and comes up only while it is hidden.
    engine::Input::QueueKey("Escape", true);
    Frames(2);
    EXPECT_FALSE(View().Shown());
    KeyPress(false);
    Frames(1);
    View().Show();
    Frames(45);
    EXPECT_FALSE(View().ShowKnife()) << "no press is left over for the next opening";
}
