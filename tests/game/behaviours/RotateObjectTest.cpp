// Constant turning: the rate in degrees per second about the normalised axis, about the
// node's own axes or the world's.
#include "behaviours/RotateObject.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/core/Math.h"

namespace {

using engine::Mat34;
using engine::Vec3;

Mat34 Turn(Vec3 euler) { return Mat34::TRS({}, euler, {1, 1, 1}); }

void ExpectSameRotation(const Mat34& got, const Mat34& want, const char* what) {
    for (int c = 0; c < 3; ++c) {
        const Vec3 g = got.Column(c), w = want.Column(c);
        EXPECT_NEAR(g.x, w.x, 1e-3f) << what << " axis " << c;
        EXPECT_NEAR(g.y, w.y, 1e-3f) << what << " axis " << c;
        EXPECT_NEAR(g.z, w.z, 1e-3f) << what << " axis " << c;
    }
}

}  // namespace

TEST_F(WorldTest, RotateObjectTurnsAtItsRateAboutTheNormalisedAxis) {
    struct Case {
        float speed;
        Vec3 axis;
        int frames;  // of 0.25 s
        Vec3 start;
        Vec3 end;  // rotation expected, as Euler angles
    };
    const Case cases[] = {
        {90, {0, 0, 1}, 4, {}, {0, 0, 90}},
        {90, {0, 0, 5}, 2, {}, {0, 0, 45}},  // the axis' length does not matter
        {90, {0, 1, 0}, 2, {}, {0, 45, 0}},  // the default axis: a coin's spin
        {-40, {0, 0, 1}, 4, {0, 0, 30}, {0, 0, -10}},
        {90, {0, 0, 1}, 10, {}, {0, 0, 225}},               // full turns go on
        {90, {0, 0, 0.00001f}, 4, {0, 0, 30}, {0, 0, 30}},  // no axis, no turn
    };
    for (const auto& c : cases) {
        engine::Node& node = world.CreateNode("spinner");
        node.SetLocalEulerAngles(c.start);
        auto& spin = node.AddComponent<RotateObject>();
        spin.rotationSpeed = c.speed;
        spin.rotationAxis = c.axis;
        Frames(c.frames, 0.25f);
        ExpectSameRotation(node.LocalToWorld(), Turn(c.end), "turn");
        world.Destroy(node);
    }
}

TEST_F(WorldTest, RotateObjectTurnsAboutOwnOrWorldAxes) {
    // Under a parent turned a quarter about y, own x and world x are different axes.
    for (bool local : {true, false}) {
        engine::Node& parent = world.CreateNode("parent");
        parent.SetLocalEulerAngles({0, 90, 0});
        engine::Node& child = parent.CreateChild("child");
        auto& spin = child.AddComponent<RotateObject>();
        spin.rotationAxis = {1, 0, 0};
        spin.useLocalSpace = local;
        Frames(4, 0.25f);
        const Mat34 quarterX = Turn({90, 0, 0}), parentTurn = Turn({0, 90, 0});
        ExpectSameRotation(child.LocalToWorld(), local ? parentTurn * quarterX : quarterX * parentTurn,
                           local ? "own axes" : "world axes");
        world.Destroy(parent);
    }
}
