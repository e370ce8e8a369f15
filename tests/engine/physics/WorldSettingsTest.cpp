// Physics rules and running tweens belong to one World: the next World starts with defaults.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/tween/Tweens.h"

using namespace engine;

TEST(WorldSettingsTest, RulesAndTweensOfOneWorldAreGoneInTheNext) {
    {
        World first;
        Physics2D::SetGravity({0, -1});
        Physics2D::IgnoreLayerCollision(9, 9);
        Node& n = first.CreateNode("n");
        Tweens::Move(n, {5, 0, 0}, 10);
        // Asks the World itself, so the static call is known to have landed there; otherwise the
        // later false would also pass for a rule never stored.
        ASSERT_TRUE(first.Physics().Settings().IgnoresLayerCollision(9, 9));
        ASSERT_EQ(Tweens::ActiveCount(), 1);
    }
    // The inner scope has already destroyed the first World, its tween unfinished because no frame
    // ran.
    World second;
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 9));
    EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.81f}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The setters have no World to store into, so the getters answer with the same values a new World
// has.
TEST(WorldSettingsTest, WithoutAWorldTheFacadeReadsDefaultsAndChangesNothing) {
    Physics2D::IgnoreLayerCollision(3, 3);
    Physics2D::SetGravity({1, 1});
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 3));
    EXPECT_EQ(Physics2D::Gravity(), (Vec2{0, -9.81f}));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
}
