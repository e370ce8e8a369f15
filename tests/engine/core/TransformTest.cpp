/*
 * Checks how a node's local position, Euler angles and scale combine with its parent's into world
 * values, and how world values are turned back into local ones. The tests build small parent and
 * child trees in the fixture's world, change one end and read the other, so a stale cached matrix
 * shows up as a wrong number. DeltaAngle is checked on its own, without a world.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

// The child's local (1,0,0) is scaled to (2,0,0), turned 90 degrees to (0,2,0) and shifted by the
// parent to (10,2,0). Placing it at the world origin runs that backwards: (-10,0,0) from the
// parent, turned back to (0,10,0), halved to (0,5,0).
TEST_F(WorldTest, ChildWorldPositionFollowsParentTransform) {
    Node& parent = world.CreateNode("p");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    Node& child = parent.CreateChild("c");
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.Right(), {0, 1, 0});
    ExpectNear(child.Up(), {-1, 0, 0});
    ExpectNear(child.Down(), {1, 0, 0});
    EXPECT_NEAR(child.EulerAngles().z, 90, 1e-4f);
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, 4, 0})), {3, 4, 0});

    child.SetPosition({0, 0, 0});
    ExpectNear(child.LocalPosition(), {0, 5, 0});
    parent.SetLocalPosition({0, 0, 0});
    ExpectNear(child.Position(), {-10, 0, 0});  // cached world matrix follows a parent move
}

// Moving a node whose matrix is up to date patches it in place; it must hold exactly what a
// rebuild from scratch gives, and everything hanging from it or placed through it must follow.
TEST_F(WorldTest, MovingAnUpToDateNodeMatchesAFreshBuildBitForBit) {
    Node& parent = world.CreateNode("p");
    parent.SetLocalPosition({3.3f, -7.1f, 0.5f});
    parent.SetLocalEulerAngles({10, 30, 37});
    parent.SetLocalScale({1.7f, 0.6f, 1.2f});
    Node& moved = parent.CreateChild("moved");
    Node& fresh = parent.CreateChild("fresh");
    Node& below = moved.CreateChild("below");
    for (Node* n : {&moved, &fresh}) {
        n->SetLocalEulerAngles({0, 180, -23});
        n->SetLocalScale({0.9f, 0.9f, 0.9f});
    }
    below.SetLocalPosition({1, 2, 0});
    (void)below.Position();  // everything clean before the moves
    for (Vec3 step : {Vec3{0.25f, -0.1f, 0}, Vec3{-4, 9.5f, 0.01f}, Vec3{1e-3f, 1e-3f, 0}}) {
        moved.Translate(step);
        // Both siblings now hold the same local values under the same parent, so any difference in
        // their matrices comes from how these were computed.
        fresh.SetLocalPosition(moved.LocalPosition());
        fresh.SetLocalEulerAngles({0, 180, -23});  // forces a full rebuild
        const Mat34 &a = moved.LocalToWorld(), &b = fresh.LocalToWorld();
        // Compared exactly, not with ExpectNear: a rounding difference between the two ways of
        // building the matrix must fail.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j) EXPECT_EQ(a.m[i][j], b.m[i][j]) << i << "," << j;
        // Catches a child that keeps its old world matrix when its parent is patched.
        ExpectNear(below.Position(), moved.TransformPoint({1, 2, 0}));
    }
    const Vec3 spot = fresh.TransformPoint({2, -1, 0});
    parent.SetLocalPosition({-20, 4, 0});  // the parent's kept inverse must be dropped
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({5, 6, 0})), {5, 6, 0});
    // A world position is turned into a local one through the parent's inverse, so an inverse kept
    // from before the move would put the node elsewhere.
    fresh.SetPosition(spot);
    ExpectNear(fresh.Position(), spot);
}

TEST_F(WorldTest, MirroringByYRotationFlipsTheRightAxis) {
    Node& n = world.CreateNode("n");
    n.SetLocalEulerAngles({0, 180, 0});
    ExpectNear(n.Right(), {-1, 0, 0});
    ExpectNear(n.Up(), {0, 1, 0});
}

TEST_F(WorldTest, ReparentKeepingWorldPlacement) {
    Node& a = world.CreateNode("a");
    a.SetLocalPosition({5, 5, 0});
    a.SetLocalEulerAngles({0, 0, 30});
    Node& b = world.CreateNode("b");
    b.SetLocalPosition({1, 2, 0});
    // With true the world placement is kept, so the parent's 30 degrees must be cancelled in b's
    // local rotation. The later call with nullptr makes b a root again, found by its bare name.
    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 0});
    EXPECT_NEAR(b.EulerAngles().z, 0, 1e-4f);
    b.SetParent(nullptr, false);
    EXPECT_EQ(b.Parent(), nullptr);
    EXPECT_NE(world.FindPath("b"), nullptr);
}

// From 350 to 10 the raw difference is -340, and adding a full turn gives 20. An exact half turn
// comes out as +180, also for 540, which is one turn more.
TEST(DeltaAngle, WrapsToShortestTurn) {
    struct Case {
        float from, to, expected;
    };
    for (auto c : {Case{0, 90, 90}, Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 180, 180}, Case{0, 540, 180}}) {
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.expected, 1e-4f) << c.from << "->" << c.to;
    }
}
