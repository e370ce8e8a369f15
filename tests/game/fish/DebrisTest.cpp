// Debris drifts like a fish but never animates a turn, keeps its tilt, has no depth band or
// surface guard, and is struck and caught by the same rules.
#include <gtest/gtest.h>

#include "FishFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "fishing/Debris.h"
#include "fishing/Wall.h"

namespace {

class DebrisTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        UseSpecies({boot});
    }
    // Started, then held: no drift and no heading change for a long while.
    Debris& Held(engine::Vec3 at, float tilt = 20) {
        Debris& d = Make<Debris>(boot, at);
        d.GetNode().SetEulerAngles({0, 0, tilt});
        Frames(1);
        d.speed = 0;
        d.waitTime = 1000;
        d.speedAdd = 1;
        d.GetNode().SetPosition(at);
        return d;
    }
    static float Angle(float a) { return engine::DeltaAngle(0, a); }

    IFishConfig boot = Species(31, 3, 20, 30, 1, 1, 2);
};

}  // namespace

TEST_F(DebrisTest, StartDrawsOnlyItsSpeedAndKeepsItsDirection) {
    for (int direction : {1, -1}) {
        Debris& d = Make<Debris>(boot, {0, -17, 0});
        d.speed = 1;
        d.direction = direction;
        Frames(1);
        EXPECT_GE(d.speed, 0.8f);
        EXPECT_LE(d.speed, 1.2f);
        EXPECT_EQ(d.direction, direction);
        EXPECT_NEAR(Angle(d.GetNode().EulerAngles().y), direction > 0 ? 0 : 180, 0.01) << "faced at once";
        EXPECT_GE(d.waitTime, 2.0f);
        EXPECT_LE(d.waitTime, 6.0f);
    }
}

TEST_F(DebrisTest, HeadingFlipsAtOnceAndKeepsTheTilt) {
    struct Case {
        float x;
        int direction, newDirection;
        float yaw;
    };
    const Case cases[] = {{-26, -1, 1, 0}, {26, 1, -1, 180}, {10, -1, -1, 180}, {-10, 1, 1, 0}};
    for (const auto& c : cases) {
        Debris& d = Held({c.x, -300, 0}, 20);  // far below any band: no band rule
        d.direction = c.direction;
        d.GetNextPoint();
        const engine::Vec3 e = d.GetNode().EulerAngles();
        EXPECT_EQ(d.direction, c.newDirection);
        EXPECT_NEAR(Angle(e.y - c.yaw), 0, 0.01) << c.x;
        EXPECT_NEAR(Angle(e.z), 20, 0.01) << "tilt kept";
        EXPECT_GE(d.sinSpeed, 1.0f);
        EXPECT_LE(d.sinSpeed, 2.0f);
        world.Destroy(d.GetNode());
    }
}

TEST_F(DebrisTest, NearTheSurfaceItIsLeftAlone) {
    Debris& d = Held({0, -2, 0}, 0);
    Frames(10);
    EXPECT_NEAR(d.GetNode().Position().y, -2, 0.1) << "only the wobble";
    EXPECT_NEAR(Angle(d.GetNode().EulerAngles().z), 0, 0.01);
}

TEST_F(DebrisTest, DriftsAlongItsFacingAndBurstsDecay) {
    Debris& d = Held({0, -17, 0}, 0);
    d.direction = -1;
    d.GetNextPoint();
    d.speed = 1;
    d.speedAdd = 3;
    Frames(60);
    EXPECT_NEAR(d.speedAdd, 2, 0.001);
    // 1 s at 3 decaying to 2: about 2.5 units to the left.
    EXPECT_NEAR(d.GetNode().Position().x, -2.5f, 0.05);
}

TEST_F(DebrisTest, TouchingAWallFacesTheNearestPointAtOnceWithoutABurst) {
    engine::Node& rock = world.CreateNode("rock");
    rock.SetPosition({0, -17, 0});
    rock.AddComponent<engine::BoxCollider2D>().SetSize({4, 4});
    Wall& wall = AttachWall(rock, {{-26, -10, 0}, {-6, -16, 0}, {8, -16, 0}});
    Debris& d = Held({0, -60, 0}, 30);
    d.direction = 1;
    d.GetNextPoint();
    d.GetNode().SetPosition({-1, -17, 0});
    Frames(1);
    ASSERT_TRUE(d.moveTagert);
    EXPECT_EQ(d.moveTagert.Get(), wall.points[1].Get());
    EXPECT_EQ(d.direction, -1);
    const engine::Vec3 e = d.GetNode().EulerAngles();
    EXPECT_NEAR(Angle(e.y), 180, 0.01);
    EXPECT_NEAR(Angle(e.z), 30, 0.01) << "tilt kept";
    EXPECT_EQ(d.speedAdd, 1);

    d.GetNode().SetPosition({-1, -60, 0});
    Frames(1);
    EXPECT_FALSE(d.moveTagert) << "leaving the wall clears the point";
}

TEST_F(DebrisTest, StruckDebrisIsCaughtAndKeepsDriftingWhileItShrinks) {
    Debris& d = Held({0, -17, 0}, 0);
    d.speed = 1;
    d.OnHitFish(1);
    EXPECT_EQ(d.health, 1);
    EXPECT_TRUE(d.fishCollider->Enabled());
    d.OnHitFish(1);
    EXPECT_FALSE(d.fishCollider->Enabled());
    engine::Node* node = &d.GetNode();
    const float x = node->Position().x;
    Frames(12);
    EXPECT_GT(node->Position().x, x + 0.1f) << "still drifting";
    auto ref = RefTo(d);
    Frames(13);
    EXPECT_FALSE(ref) << "removed after 0.4 s";
}
