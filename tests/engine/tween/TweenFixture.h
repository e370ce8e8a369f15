/*
 * Gives the tween tests a stepped world, a short way to make nodes in it and a comparison of
 * vectors within a tolerance.
 */
#pragma once
#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

// A world at 60 frames per second with nodes to animate.
class TweenTest : public WorldTest {
protected:
    engine::Node& MakeNode(engine::Vec3 position = {}, const char* name = "n") {
        auto& node = world.CreateNode(name);
        node.SetLocalPosition(position);
        return node;
    }
    // Absolute tolerance for values that went through float arithmetic.
    static constexpr float Near = 1e-4f;
};

inline void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
