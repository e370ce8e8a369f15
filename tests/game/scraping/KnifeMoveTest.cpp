// The knife's stroke measurement from real pointer moves: speed in pixels per second with a
// held peak, the horizontal direction, the knife sound, the switch, and a frame of no time.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/input/Input.h"
#include "game/view/PopupFixture.h"
#include "platform/LogCapture.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeTemplates.h"

class KnifeMoveTest : public PopupTest {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        PopupTest::SetUp();
        IKnifeConfig record;
        record.id = 1;
        RegisterScrapeTemplates({record});
        parent = &world.CreateNode("knifeParent");
        parent->SetLocalPosition({100, 0, 0});
        Point(400, 300);
        knife = engine::Prefabs::Instantiate("prefab/knife/knife_1", parent)->GetComponent<KnifeMove>();
        Frames(1);
    }
    void TearDown() override {
        engine::Prefabs::Clear();
        PopupTest::TearDown();
    }
    /// The pointer moves to (x, y) and one frame of `dt` runs.
    void Point(float x, float y, float dt = Frame) {
        engine::Input::QueuePointer(engine::PointerAction::Move, engine::MousePointerId, {x, y});
        world.Step(dt);
    }

    LogCapture log;  // the knife picture is missing in this folder
    engine::Node* parent = nullptr;
    KnifeMove* knife = nullptr;
};

TEST_F(KnifeMoveTest, StartsParkedUnderItsParentAndMeasuresFromThePointerItFound) {
    EXPECT_EQ(knife->GetNode().LocalPosition(), (engine::Vec3{-5, -1, 0}));
    EXPECT_EQ(knife->trans.Get(), &knife->GetNode());
    EXPECT_TRUE(knife->isMoving);
    EXPECT_EQ(knife->GetNode().Tag(), "Knife");
    EXPECT_FLOAT_EQ(knife->mouseSpeed, 0) << "no jump from the corner of the screen";
}

TEST_F(KnifeMoveTest, SpeedDirectionAndTheHeldPeak) {
    struct Case {
        const char* name;
        float dx, dy;
        float speed;
        bool leftToRight;
    };
    const Case cases[] = {
        {"held still", 0, 0, 0, true},          {"a flick of 300 px in one frame", 300, 0, 18000, true},
        {"right to left", -60, 0, 3600, false}, {"straight down", 0, 30, 1800, true},
        {"diagonal", 30, 40, 3000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frames(20);  // any earlier peak has run out
        Point(400, 300);
        Frames(20);
        Point(400 + c.dx, 300 + c.dy);
        EXPECT_NEAR(knife->GetMouseSpeed(), c.speed, 1);
        EXPECT_EQ(knife->IsMovingLeftToRight(), c.leftToRight);
        // Held still afterwards: the peak stays for 0.2 s, then drops to the still speed.
        Frames(10);
        EXPECT_NEAR(knife->GetMouseSpeed(), c.speed, 1);
        EXPECT_TRUE(knife->IsMovingLeftToRight());
        Frames(4);
        EXPECT_NEAR(knife->GetMouseSpeed(), 0, 1);
        Point(400, 300);
    }
}

TEST_F(KnifeMoveTest, AFastStrokeSoundsAtMostEveryOneAndAHalfSecondsAndOnlyWhenTheKnifeMoved) {
    const int before = engine::Audio::PlayCount(KnifeMove::SoundName);
    Frames(100);  // past the first cooldown
    // Fast, but the knife itself has not moved from where it last sounded (its start).
    knife->oldpos = knife->GetNode().Position();
    Point(800, 300);
    EXPECT_EQ(engine::Audio::PlayCount(KnifeMove::SoundName), before);
    knife->GetNode().SetLocalPosition({0, 3, 0});
    Point(100, 300);
    EXPECT_EQ(engine::Audio::PlayCount(KnifeMove::SoundName), before + 1);
    knife->GetNode().SetLocalPosition({2, 3, 0});
    Point(900, 300);
    EXPECT_EQ(engine::Audio::PlayCount(KnifeMove::SoundName), before + 1) << "within 1.5 s";
    Frames(90);
    knife->GetNode().SetLocalPosition({4, 3, 0});
    Point(100, 300);
    EXPECT_EQ(engine::Audio::PlayCount(KnifeMove::SoundName), before + 2);
    // Below the sound's threshold of 12000 px/s nothing plays.
    Frames(120);
    knife->GetNode().SetLocalPosition({6, 3, 0});
    Point(250, 300);
    EXPECT_LT(knife->GetMouseSpeed(), 12000);
    EXPECT_EQ(engine::Audio::PlayCount(KnifeMove::SoundName), before + 2);
}

TEST_F(KnifeMoveTest, SwitchedOffItFreezesAndItsFirstFrameBackMeasuresTheWholeJump) {
    Frames(20);
    knife->SetIsMove(false);
    Point(1000, 300);
    EXPECT_FLOAT_EQ(knife->GetMouseSpeed(), 0);
    knife->SetIsMove(true);
    Frames(1);
    EXPECT_NEAR(knife->GetMouseSpeed(), 600 * 60, 1);
}

TEST_F(KnifeMoveTest, AFrameOfNoTimeMeasuresNothingAndLosesNoMovement) {
    Frames(20);
    Point(430, 300, 0);
    EXPECT_FLOAT_EQ(knife->GetMouseSpeed(), 0);
    EXPECT_TRUE(std::isfinite(knife->GetMouseSpeed()));
    Frames(1);
    EXPECT_NEAR(knife->GetMouseSpeed(), 30 * 60, 1);
}
