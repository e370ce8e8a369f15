/*
 * Checks what spatial queries answer: rays, point overlaps, closest points and bounds, with layer
 * names and masks to filter them. Tests place shapes through the fixture and ask either Physics2D,
 * which searches the world, or one collider directly. Many ask with no Frames call after a change,
 * because queries must answer for where nodes are now and not for the last step. Expected numbers
 * follow from the sizes and positions given, so changing a shape means working them out again.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

}  // namespace

// A mask has one bit per layer: 1 << 8 is 256, and adding Default, layer 0, gives 257. Unknown
// names give -1 and layers out of range an empty name, so callers must check before shifting by
// the result.
TEST(PhysicsLayerMask, WallIsLayerEightWithMask256) {
    EXPECT_EQ(LayerMask::NameToLayer("Wall"), 8);
    EXPECT_EQ(LayerMask::GetMask({"Wall"}), 256);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Wall"}), 257);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Wall");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
}

class RaycastTest : public PhysicsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, as the boxes below go into its world.
        PhysicsTest::SetUp();
        Box("fishNear", {1, 0}, {0.5f, 0.5f}, Moves::Kinematic);
        // The far wall is made before the near one, so a ray that returned the first shape made
        // would fail the nearest-hit tests. Along y = 0 the fish spans x 0.75 to 1.25, the near
        // wall 2.5 to 3.5 and the far wall 4.5 to 5.5.
        Box("wallFar", {5, 0}, {1, 4}, Moves::NoBody).SetLayer(LayerMask::NameToLayer("Wall"));
        Box("wallNear", {3, 0}, {1, 4}, Moves::NoBody).SetLayer(LayerMask::NameToLayer("Wall"));
    }
};

TEST_F(RaycastTest, NearestHitOnTheMaskedLayers) {
    const int wall = LayerMask::GetMask({"Wall"});
    // The fish stands in front of the wall but on another layer, so the mask must skip it; the hit
    // is then the near wall's left face at 2.5.
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, wall);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->Name(), "wallNear");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    ExpectNear(hit.point, {2.5f, 0});
    ExpectNear(hit.normal, {-1, 0});

    const RaycastHit2D any = Physics2D::Raycast({0, 0}, {2, 0}, 10);  // direction need not be unit
    ASSERT_TRUE(any);
    EXPECT_EQ(any.node->Name(), "fishNear");
}

TEST_F(RaycastTest, ShortRayOrWrongDirectionHitsNothing) {
    const int wall = LayerMask::GetMask({"Wall"});
    // The near wall begins at 2.5, just beyond this ray's length of 2.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2, wall));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 10, wall));
    // A zero direction can't be made unit length; it has to count as a miss.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 10, wall));
}

TEST_F(RaycastTest, SeesShapesWhereTheirNodesAreNow) {
    // Puts the near wall behind the ray's start. No frame is run, so the ray must read the node's
    // new place by itself.
    world.FindPath("wallNear")->SetPosition({-3, 0, 0});
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->Name(), "wallFar");
}

TEST_F(RaycastTest, StartingInsideAShapeHitsItAtOnce) {
    // The near wall covers x 2.5 to 3.5 and y -2 to 2, so (3, 1) lies within it and the distance
    // is 0, not the way to the far side.
    const RaycastHit2D hit = Physics2D::Raycast({3, 1}, {1, 0}, 10, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->Name(), "wallNear");
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(RaycastTest, StartingInsideShapesOnSeveralLayersHitsTheOneThatTookPartFirst) {
    // The origin lies in the fish (layer 0) and in a later box on layer 9.
    Box("later", {1, 0}, {2, 2}, Moves::NoBody).SetLayer(9);
    // Both shapes hold the start, so both are at distance 0 and distance can't decide; the fish
    // wins because it was made first, whatever the layers.
    const RaycastHit2D hit = Physics2D::Raycast({1, 0}, {1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->Name(), "fishNear");
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(RaycastTest, DisabledShapesAreNotHit) {
    world.FindPath("wallNear")->GetComponent<Collider2D>()->SetEnabled(false);
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask({"Wall"}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node->Name(), "wallFar");
}

TEST_F(RaycastTest, EachChangeToAShapeThatStoodStillReachesTheNextRayAtOnce) {
    // Each case: a wall two levels below a holder, 2 units along a ray of its own, and a far
    // wall behind it; after frames without change, one change and then a ray with no frame between.
    struct Case {
        const char* label;
        void (*change)(Node& holder, Node& wall);
        const char* hit;
        float distance;
    };
    // The held wall is 1 unit wide and centred 2 along the ray, so its face is at 1.5 before any
    // change. Moving the holder by -1 gives 0.5. Halving its x scale puts the centre at 1 and the
    // half width at 0.25, giving 0.75. Where the wall no longer counts, the ray goes on to the far
    // box's face at 5 - 0.5 = 4.5.
    const Case cases[] = {
        {"holder moved nearer",
         [](Node& h, Node&) {
             h.Translate({-1, 0, 0});
         },
         "held", 0.5f},
        {"holder moved away",
         [](Node& h, Node&) {
             h.Translate({0, 5, 0});
         },
         "far", 4.5f},
        {"holder scaled",
         [](Node& h, Node&) {
             h.SetLocalScale({0.5f, 1, 1});
         },
         "held", 0.75f},
        {"wall to a layer the ray skips", [](Node&, Node& w) { w.SetLayer(9); }, "far", 4.5f},
        {"holder deactivated", [](Node& h, Node&) { h.SetActive(false); }, "far", 4.5f},
        {"holder destroyed", [](Node& h, Node&) { World::Get().Destroy(h); }, "far", 4.5f},
        {"shape destroyed", [](Node&, Node& w) { World::Get().Destroy(*w.GetComponent<Collider2D>()); }, "far", 4.5f},
        {"shape disabled", [](Node&, Node& w) { w.GetComponent<Collider2D>()->SetEnabled(false); }, "far", 4.5f},
    };
    std::vector<std::pair<Node*, Node*>> made;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Rows lie 10 apart, so each ray meets just its own pair; even the holder moved up by 5
        // lands clear between two rows.
        const float y = 10.0f * static_cast<float>(i + 1);
        Node& holder = world.CreateNode("holder");
        holder.SetPosition({0, y, 0});
        Node& wall = holder.CreateChild("arm").CreateChild("held");
        wall.SetLocalPosition({2, 0, 0});
        wall.AddComponent<BoxCollider2D>();
        Box("far", {5, y}, {1, 1}, Moves::NoBody);
        made.emplace_back(&holder, &wall);
    }
    // Lets the shapes stand still for some frames first, so that a change has to wake shapes
    // already settled in the physics world.
    Frames(3);
    // Every change is made before the first ray, so no ray may depend on a frame to bring its
    // change in.
    for (std::size_t i = 0; i < std::size(cases); ++i) cases[i].change(*made[i].first, *made[i].second);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].label);
        // Mask 1 is layer 0 alone, which is why moving a wall to layer 9 hides it from the ray.
        const RaycastHit2D hit = Physics2D::Raycast({0, 10.0f * static_cast<float>(i + 1)}, {1, 0}, 10, 1);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.node->Name(), cases[i].hit);
        EXPECT_NEAR(hit.distance, cases[i].distance, 1e-4f);
    }
}

namespace {

struct ClosestCase {
    const char* label;
    Vec2 from;
    Vec2 expected;
};

class PhysicsClosestOnCircle : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};
class PhysicsClosestOnBox : public PhysicsTest, public ::testing::WithParamInterface<ClosestCase> {};

}  // namespace

// Circle of radius 1 centred at (2, 0).
TEST_P(PhysicsClosestOnCircle, NearestPoint) {
    Node& n = Circle("c", {2, 0}, 1);
    ExpectNear(n.GetComponent<Collider2D>()->ClosestPoint(GetParam().from), GetParam().expected);
}

// For Diagonal, the way from the centre (2, 0) to (0, -2) is (-1, -1) at unit length (-0.7071,
// -0.7071), which is added to the centre. A point inside is its own answer and isn't pushed out to
// the rim.
INSTANTIATE_TEST_SUITE_P(Points, PhysicsClosestOnCircle,
                         ::testing::Values(ClosestCase{"Right", {5, 0}, {3, 0}}, ClosestCase{"Above", {2, 4}, {2, 1}},
                                           ClosestCase{"Diagonal", {0, -2}, {2 - 0.7071f, -0.7071f}},
                                           ClosestCase{"InsideGivesItself", {2.3f, 0.2f}, {2.3f, 0.2f}}),
                         [](const auto& info) { return std::string(info.param.label); });

// A 2 x 1 box at the origin, offset by (1, 0) and turned 90 degrees: it spans x -0.5..0.5, y 0..2.
TEST_P(PhysicsClosestOnBox, NearestPoint) {
    Node& n = Box("b", {0, 0}, {2, 1});
    // The offset is in the node's own space and turns with it: (1, 0) becomes (0, 1) after the
    // quarter turn.
    n.GetComponent<BoxCollider2D>()->SetOffset({1, 0});
    n.SetLocalEulerAngles({0, 0, 90});
    ExpectNear(n.GetComponent<Collider2D>()->ClosestPoint(GetParam().from), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, PhysicsClosestOnBox,
                         ::testing::Values(ClosestCase{"Corner", {3, 3}, {0.5f, 2}},
                                           ClosestCase{"Side", {-4, 1}, {-0.5f, 1}},
                                           ClosestCase{"Below", {0.2f, -3}, {0.2f, 0}},
                                           ClosestCase{"InsideGivesItself", {0, 1}, {0, 1}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, AShapeAskedAgainAnswersForItsPlacementAndSizeNow) {
    // A 2 x 2 box asked from (20, 0) after each change to it: its nearest point is the middle
    // of its right side, and its bounds start at its left side.
    Node& parent = world.CreateNode("parent");
    Node& n = Box("b", {0, 0});
    n.SetParent(&parent);
    auto& box = *n.GetComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    struct Step {
        const char* label;
        std::function<void()> change;
        float right, left;
    };
    // Steps build on one another, so their order matters. Moved to 3, the box spans 2 to 4; at
    // width 4 it spans 1 to 5; the offset of -1 makes that 0 to 4. The parent's x scale of 2 then
    // doubles position, offset and width alike, giving 0 to 8.
    const Step steps[] = {
        {"as built", [] {}, 1, -1},
        {"asked again unchanged", [] {}, 1, -1},
        {"moved",
         [&] {
             n.SetPosition({3, 0, 0});
         },
         4, 2},
        {"resized",
         [&] {
             box.SetSize({4, 2});
         },
         5, 1},
        {"offset",
         [&] {
             box.SetOffset({-1, 0});
         },
         4, 0},
        {"parent scaled",
         [&] {
             parent.SetLocalScale({2, 1, 1});
         },
         8, 0},
    };
    auto expectAnswers = [&box](const Step& step) {
        ExpectNear(box.ClosestPoint({20, 0}), {step.right, 0});
        EXPECT_NEAR(box.Bounds().x, step.left, 1e-4f);
        EXPECT_TRUE(box.OverlapPoint({step.right - 0.01f, 0}));
        EXPECT_FALSE(box.OverlapPoint({step.right + 0.01f, 0}));
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change();
        expectAnswers(step);  // before the physics world has seen the change
        Frames(1);
        expectAnswers(step);  // once it has drawn the shape at its new placement
    }
}

TEST_F(PhysicsTest, OverlapPointPicksTheShapeNearestTheCamera) {
    Box("back", {0, 0}, {2, 2}, Moves::NoBody);
    Node& front = Box("front", {0.5f, 0}, {2, 2}, Moves::NoBody);
    // Box places nodes at z 0, so depth is set afterwards; the smaller z is nearer the camera.
    front.SetPosition({0.5f, 0, -1});
    Box("elsewhere", {10, 0}, {1, 1}, Moves::NoBody);
    ASSERT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->GetNode().Name(), "front");
    // The front box begins at x -0.5, so this point lies in the back box alone.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.8f, 0})->GetNode().Name(), "back");
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask({"Wall"})), nullptr);
}

TEST_F(PhysicsTest, CapsuleAndPolygonShapes) {
    Node& capsule = world.CreateNode("capsule");
    auto& cap = capsule.AddComponent<CapsuleCollider2D>();
    cap.SetSize({1, 3});  // vertical: round ends centred at y = +-1
    EXPECT_TRUE(cap.OverlapPoint({0, 1.4f}));
    // The round end has radius 0.5 about (0, 1), and this point is about 0.6 from there, though a
    // plain 1 x 3 box would hold it.
    EXPECT_FALSE(cap.OverlapPoint({0.45f, 1.4f}));  // outside the round end
    EXPECT_TRUE(cap.OverlapPoint({0.45f, 0}));
    ExpectNear(cap.ClosestPoint({0, 5}), {0, 1.5f});

    Node& tri = world.CreateNode("triangle");
    tri.SetPosition({10, 0, 0});
    auto& poly = tri.AddComponent<PolygonCollider2D>();
    poly.SetPoints({{0, 0}, {2, 0}, {0, 2}});
    EXPECT_TRUE(poly.OverlapPoint({10.5f, 0.5f}));
    // Lies in the bounding square but past the slanted side: from the node it is (1.5, 1.5), and
    // the triangle ends where x + y = 2.
    EXPECT_FALSE(poly.OverlapPoint({11.5f, 1.5f}));
    const Rect bounds = poly.Bounds();
    EXPECT_NEAR(bounds.x, 10, 1e-4f);
    EXPECT_NEAR(bounds.w, 2, 1e-4f);
}

TEST_F(PhysicsTest, MirroredNodeMirrorsItsShape) {
    Node& fish = world.CreateNode("fish");
    auto& poly = fish.AddComponent<PolygonCollider2D>();
    poly.SetPoints({{0, 0}, {2, 0}, {0, 1}});  // a wedge pointing right
    // Half a turn about y negates x, so the wedge spans -2 to 0 and its points run the other way
    // round; the shape must still be accepted.
    fish.SetLocalEulerAngles({0, 180, 0});     // facing left
    EXPECT_TRUE(poly.OverlapPoint({-1.5f, 0.1f}));
    EXPECT_FALSE(poly.OverlapPoint({1.5f, 0.1f}));
}
