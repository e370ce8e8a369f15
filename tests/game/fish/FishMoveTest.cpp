// How a fish swims: its start, its choice of heading, the surface guard, bursts, the escape
// from walls, and what blows of the hook do to it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FishFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/FishMove.h"
#include "fishing/Wall.h"

namespace {

class FishMoveTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        UseSpecies({band});
    }
    // A fish that has started and finished its first turns, then holds still: no forward
    // speed, no heading change for a long while.
    FishMove& Settled(engine::Vec3 at) {
        FishMove& f = Make<FishMove>(band, at);
        Frames(1);
        f.speed = 0;
        f.waitTime = 1000;
        f.speedAdd = 1;
        Frames(61);
        f.GetNode().SetPosition(at);
        return f;
    }
    static float Angle(float a) { return engine::DeltaAngle(0, a); }

    // Band 20..30 m: turns back below y = -21 - 2.8 and above y = -14 - 2.8.
    IFishConfig band = Species(1, 1, 20, 30, 1, 1, 3);
};

}  // namespace

TEST_F(FishMoveTest, StartDrawsSpeedWithinAFifthAndBothDirections) {
    std::set<int> directions;
    for (int i = 0; i < 40; ++i) {
        FishMove& f = Make<FishMove>(band, {0, -17, 0});
        f.speed = 2;
        Frames(1);
        EXPECT_TRUE(f.inited);
        EXPECT_GE(f.speed, 1.6f);
        EXPECT_LE(f.speed, 2.4f);
        directions.insert(f.direction);
        EXPECT_TRUE(f.isRotating) << "the first heading is being turned to";
    }
    EXPECT_EQ(directions, (std::set<int>{-1, 1}));
}

TEST_F(FishMoveTest, HeadingTurnsBackAtTheEdgesAndIntoTheBand) {
    struct Case {
        engine::Vec3 at;
        int direction;     // before
        int newDirection;  // after
        float yaw;
        float tilt;  // 0: a free tilt in [-45, 45]
    };
    const Case cases[] = {
        {{-26, -17, 0}, -1, 1, 0, 0},                                 // past the left edge
        {{26, -17, 0}, 1, -1, 180, 0},                                // past the right edge
        {{24, -17, 0}, 1, 1, 0, 0},                                   // inside: keeps its way
        {{-24, -17, 0}, -1, -1, 180, 0}, {{0, -24, 0}, 1, 1, 0, 60},  // below the band: up
        {{0, -16, 0}, -1, -1, 180, -60},                              // above the band: down
    };
    for (const auto& c : cases) {
        FishMove& f = Settled(c.at);
        f.direction = c.direction;
        f.GetNextPoint();
        EXPECT_TRUE(f.isRotating);
        Frames(30);
        EXPECT_TRUE(f.isRotating) << "a turn lasts 1 s";
        Frames(31);
        EXPECT_FALSE(f.isRotating);
        const engine::Vec3 e = f.GetNode().EulerAngles();
        EXPECT_EQ(f.direction, c.newDirection);
        EXPECT_NEAR(Angle(e.y - c.yaw), 0, 0.01) << c.at.x << "," << c.at.y;
        if (c.tilt != 0)
            EXPECT_NEAR(Angle(e.z), c.tilt, 0.01);
        else
            EXPECT_LE(std::fabs(Angle(e.z)), 45.01f);
        EXPECT_GE(f.sinSpeed, 1.0f);
        EXPECT_LE(f.sinSpeed, 2.0f);
        world.Destroy(f.GetNode());
    }
}

TEST_F(FishMoveTest, SwimsAlongItsHeadingAtSpeedTimesBurst) {
    struct Case {
        float yaw, speed, speedAdd, dx;  // over 1 s
    };
    const Case cases[] = {{0, 2, 1, 2}, {180, 2, 1, -2}, {0, 1.5f, 3, 4.5f}};
    for (const auto& c : cases) {
        FishMove& f = Settled({0, -17, 0});
        f.GetNode().SetEulerAngles({0, c.yaw, 0});
        f.speed = c.speed;
        f.speedAdd = c.speedAdd;
        f.moveTagert = f.GetNode().Ref();  // fleeing: no burst decay to blur the distance
        Frames(60);
        EXPECT_NEAR(f.GetNode().Position().x, c.dx, 0.01);
        EXPECT_NEAR(f.GetNode().Position().y, -17, 0.5) << "only the wobble";
        f.moveTagert = {};
        world.Destroy(f.GetNode());
    }
}

TEST_F(FishMoveTest, NearTheSurfaceItIsPointedDownAndPushedUnder) {
    FishMove& f = Settled({0, -7.5f, 0});
    f.direction = -1;
    Frames(1);
    const engine::Vec3 e = f.GetNode().EulerAngles();
    EXPECT_NEAR(Angle(e.y), 180, 0.01);
    EXPECT_NEAR(Angle(e.z), -45, 0.01);
    EXPECT_NEAR(f.GetNode().Position().y, -7.6f, 0.01);

    FishMove& deep = Settled({5, -8.5f, 0});
    const engine::Vec3 before = deep.GetNode().EulerAngles();
    Frames(1);
    EXPECT_EQ(deep.GetNode().EulerAngles(), before) << "below -8 nothing is forced";
}

TEST_F(FishMoveTest, TheSurfacePushIsTheSameAtAnyFrameRate) {
    // A sixth of a second under the guard at 30, 60 and 144 frames a second: a unit deeper each
    // time, so a slow machine does not keep shallow fish near the hook longer than a fast one.
    for (const int fps : {30, 60, 144}) {
        FishMove& f = Settled({0, -6, 0});
        f.sinSpeed = 0;  // no wobble
        Frames(fps / 6, 1.0f / static_cast<float>(fps));
        EXPECT_NEAR(f.GetNode().Position().y, -7.0f, 0.01) << fps << " frames a second";
    }
}

TEST_F(FishMoveTest, HeadingTimerRunsTwoToSixSecondsAndHalfTheChangesBurst) {
    int bursts = 0;
    const int fish = 60;
    for (int i = 0; i < fish; ++i) {
        FishMove& f = Settled({0, -17, 0});
        f.waitTime = 0;
        f.speedAdd = 1;
        Frames(1);
        EXPECT_GE(f.waitTime, 2.0f);
        EXPECT_LE(f.waitTime, 6.0f);
        EXPECT_TRUE(f.isRotating);
        if (f.speedAdd > 1) {
            ++bursts;
            EXPECT_LE(f.speedAdd, 4.0f);
        }
        world.Destroy(f.GetNode());
    }
    EXPECT_NEAR(bursts / static_cast<double>(fish), 0.5, 0.2);
}

TEST_F(FishMoveTest, HeadingChangesComeAsOftenAtAnyFrameRate) {
    // Two minutes of wandering at 60, 20 and 5 frames a second, from the same draws: the changes
    // of heading (each a chance of a burst, so they set how fast a fish gets about) stay within
    // one of each other instead of dropping by a frame or two's worth per change.
    std::vector<int> changes;
    for (const int fps : {60, 20, 5}) {
        engine::Random::Seed(7);
        FishMove& f = Settled({0, -17, 0});
        f.waitTime = 0;
        int count = 0;
        for (int i = 0; i < 120 * fps; ++i) {
            const float before = f.waitTime;
            Frames(1, 1.0f / static_cast<float>(fps));
            if (f.waitTime > before) ++count;
        }
        changes.push_back(count);
        world.Destroy(f.GetNode());
    }
    EXPECT_GE(changes[0], 25) << "a change every 2 to 6 s";
    EXPECT_NEAR(changes[1], changes[0], 1);
    EXPECT_NEAR(changes[2], changes[0], 1);
}

TEST_F(FishMoveTest, ABurstDecaysByTheFrameTimeAndMayEndJustBelowOne) {
    FishMove& f = Settled({0, -17, 0});
    f.speedAdd = 3;
    Frames(60);
    EXPECT_NEAR(f.speedAdd, 2, 0.001);
    f.speedAdd = 1.01f;
    Frames(1);
    const float below = f.speedAdd;
    EXPECT_LT(below, 1.0f);
    Frames(30);
    EXPECT_EQ(f.speedAdd, below);
}

class FishWallTest : public FishMoveTest {
protected:
    // A wall box of 4 x 4 at (0, -17) and its points.
    Wall& MakeWall(const std::vector<engine::Vec3>& points, const char* tag = "Wall") {
        engine::Node& node = world.CreateNode("rock");
        node.SetPosition({0, -17, 0});
        node.AddComponent<engine::BoxCollider2D>().SetSize({4, 4});
        Wall& wall = AttachWall(node, points);
        node.SetTag(tag);
        return wall;
    }
    // A settled fish placed onto the wall in the next physics step.
    FishMove& Touching(engine::Vec3 at) {
        FishMove& f = Settled({at.x, at.y - 40, 0});
        f.GetNode().SetPosition(at);
        return f;
    }
};

TEST_F(FishWallTest, TouchingAWallFleesTowardItsNearestPointInTheWater) {
    struct Case {
        engine::Vec3 fish;
        int point;  // index taken
        int direction;
        float yaw, tilt;
    };
    // Points: on the edge of the water (not inside), far, near right-above, near left-below.
    const std::vector<engine::Vec3> points = {{25, -17.5f, 0}, {0, -40, 0}, {4, -14, 0}, {-3, -20, 0}};
    const Case cases[] = {
        {{1, -16, 0}, 2, 1, 0, 45},
        {{-1, -18, 0}, 3, -1, 180, -45},
    };
    for (const auto& c : cases) {
        Wall& wall = MakeWall(points);
        FishMove& f = Touching(c.fish);
        const float wait = f.waitTime;
        Frames(1);
        ASSERT_TRUE(f.moveTagert) << c.fish.x;
        EXPECT_EQ(f.moveTagert.Get(), wall.points[c.point].Get());
        EXPECT_EQ(f.speedAdd, 5);
        EXPECT_EQ(f.direction, c.direction);
        EXPECT_TRUE(f.isRotating);
        Frames(36);
        EXPECT_FALSE(f.isRotating) << "a 0.6 s turn";
        const engine::Vec3 e = f.GetNode().EulerAngles();
        EXPECT_NEAR(Angle(e.y - c.yaw), 0, 0.01);
        EXPECT_NEAR(Angle(e.z), c.tilt, 0.01);
        EXPECT_EQ(f.speedAdd, 5) << "no decay while fleeing";
        EXPECT_EQ(f.waitTime, wait) << "no heading changes while fleeing";
        world.Destroy(f.GetNode());
        world.Destroy(wall.GetNode());
        Frames(1);
    }
}

TEST_F(FishWallTest, LeavingTheWallEndsTheEscape) {
    MakeWall({{5, -17, 0}});
    FishMove& f = Touching({1, -17, 0});
    Frames(1);
    ASSERT_TRUE(f.moveTagert);
    f.GetNode().SetPosition({10, -17, 0});
    Frames(1);
    EXPECT_FALSE(f.moveTagert);
    f.waitTime = 0.5f;
    Frames(33);
    EXPECT_GT(f.waitTime, 1.9f) << "the heading timer runs again";
}

TEST_F(FishWallTest, WallsThatOfferNothingAreIgnored) {
    struct Case {
        const char* what;
        std::vector<engine::Vec3> points;
        const char* tag;
        bool turning;
    };
    const Case cases[] = {
        {"untagged", {{5, -17, 0}}, "Untagged", false},
        {"no point inside the water", {{25, -17, 0}, {-30, -17, 0}}, "Wall", false},
        {"no points", {}, "Wall", false},
        {"already turning", {{5, -17, 0}}, "Wall", true},
    };
    for (const auto& c : cases) {
        Wall& wall = MakeWall(c.points, c.tag);
        FishMove& f = Touching({1, -17, 0});
        if (c.turning) f.GetNextPoint();
        Frames(1);
        EXPECT_FALSE(f.moveTagert) << c.what;
        EXPECT_EQ(f.speedAdd, 1) << c.what;
        world.Destroy(f.GetNode());
        world.Destroy(wall.GetNode());
        Frames(1);
    }
    EXPECT_TRUE(Logged("rock")) << "the pointless wall is named once";
}

TEST_F(FishWallTest, AShapeTaggedWallWithoutWallBehaviourIsIgnored) {
    engine::Node& node = world.CreateNode("bare");
    node.SetPosition({0, -17, 0});
    node.SetTag("Wall");
    node.AddComponent<engine::BoxCollider2D>().SetSize({4, 4});
    node.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    FishMove& f = Touching({1, -17, 0});
    Frames(2);
    EXPECT_FALSE(f.moveTagert);
}

class FishHitTest : public FishMoveTest {};

static float Flash(FishBase& f) { return f.spriteRenderer->MaterialInstance().Flash(); }

TEST_F(FishHitTest, ABlowBelowTheHitPointsFlashesWhiteForATenthOfASecond) {
    FishMove& f = Settled({0, -17, 0});
    ASSERT_NE(f.spriteRenderer, nullptr);
    f.OnHitFish(1);
    EXPECT_EQ(f.health, 2);
    EXPECT_EQ(Flash(f), 1.0f) << "lit white, never darkened";
    EXPECT_EQ(f.spriteRenderer->GetColor(), engine::Color::White());
    Frames(5);
    EXPECT_EQ(Flash(f), 1.0f);
    Frames(2);
    EXPECT_EQ(Flash(f), 0.0f);
    EXPECT_EQ(f.spriteRenderer->GetColor(), engine::Color::White());
    EXPECT_TRUE(f.inited);
    EXPECT_TRUE(f.fishCollider->Enabled());
}

TEST_F(FishHitTest, ABlowAgainDuringAFlashStartsTheFlashAnew) {
    FishMove& f = Settled({0, -17, 0});
    f.OnHitFish(0);
    Frames(4);
    f.OnHitFish(0);
    Frames(4);
    EXPECT_EQ(Flash(f), 1.0f) << "0.13 s after the first blow";
    Frames(3);
    EXPECT_EQ(Flash(f), 0.0f);
    EXPECT_EQ(f.health, 3) << "damage 0 takes nothing";
}

TEST_F(FishHitTest, AStruckFishDartsAwayAtThreeFourOrFiveTimesSpeedAboutHalfTheTime) {
    IFishConfig tough = Species(2, 1, 20, 30, 1, 1, 1000);
    UseSpecies({tough});
    FishMove& f = Make<FishMove>(tough, {0, -17, 0});
    Frames(1);
    std::set<float> seen;
    int darts = 0;
    const int blows = 300;
    for (int i = 0; i < blows; ++i) {
        f.speedAdd = 1;
        f.OnHitFish(1);
        if (f.speedAdd != 1) {
            ++darts;
            seen.insert(f.speedAdd);
        }
    }
    EXPECT_EQ(seen, (std::set<float>{3, 4, 5}));
    EXPECT_NEAR(darts / static_cast<double>(blows), 49.0 / 99.0, 0.08);
    EXPECT_EQ(f.health, 700);
}

TEST_F(FishHitTest, TheLastBlowCapturesShrinksAndRemovesTheFish) {
    struct Case {
        int hp, damage;
    };
    const Case cases[] = {{3, 3}, {3, 7}, {0, 0}};  // exact, overkill, no hit points at all
    for (const auto& c : cases) {
        IFishConfig weak = Species(3, 1, 20, 30, 1, 1, c.hp);
        UseSpecies({weak});
        manager->InitFishs();
        FishBase& f = *manager->fishLists.at(0).fishs.at(0).Get();
        Frames(2);
        const engine::Vec3 scale = f.GetNode().LocalScale();
        const engine::Vec3 at = f.GetNode().Position();
        engine::Node* node = &f.GetNode();
        f.OnHitFish(c.damage);
        EXPECT_FALSE(f.inited);
        EXPECT_FALSE(f.fishCollider->Enabled()) << "no more blows";
        Frames(6);
        EXPECT_NEAR(node->LocalScale().x, scale.x * 1.1f, 0.01) << "grows for 0.1 s";
        EXPECT_EQ(node->Position(), at) << "a caught fish stops";
        EXPECT_EQ(Flash(f), 1.0f) << "the flash is cut off lit";
        Frames(12);
        EXPECT_LT(node->LocalScale().x, scale.x);
        EXPECT_FALSE(manager->fishLists.at(0).fishs.at(0).Get() == nullptr) << "still there at 0.3 s";
        Frames(7);
        EXPECT_EQ(manager->fishLists.at(0).fishs.at(0).Get(), nullptr) << "gone after 0.4 s";
        Frames(1);
    }
}
