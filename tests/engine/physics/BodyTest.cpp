/*
 * Checks how bodies and shapes behave as a world is stepped: free fall, landing, moves by hand,
 * shapes with no usable geometry, and a world's start and end. Most tests build nodes in the
 * fixture's world, advance it with Frames, then read positions, point queries or the journal that
 * ContactLog fills. The parameterised suite runs one test body over lambdas that each attach one
 * bad collider. The lifetime test makes its own worlds, so that each is destroyed before the next
 * begins.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

TEST_F(PhysicsTest, BodyWithGravityScaleOneFallsAboutFourPointNineUnitsInOneSecond) {
    Node& spine = world.CreateNode("spine");
    spine.SetPosition({0, 2, 0.5f});
    spine.AddComponent<Rigidbody2D>().SetGravityScale(1);
    Frames(60);
    // Half of 9.8 over one second squared is 4.9. Box2D updates speed before position, so sixty
    // steps fall slightly further, about 4.98, which the tolerance of 0.15 covers.
    EXPECT_NEAR(spine.Position().y, 2 - 4.9f, 0.15f);
    EXPECT_EQ(spine.Position().x, 0);
    EXPECT_EQ(spine.Position().z, 0.5f);  // depth is left alone
}

TEST_F(PhysicsTest, GravityScaleZeroAndKinematicBodiesStayPut) {
    Node& floating = world.CreateNode("floating");
    floating.AddComponent<Rigidbody2D>().SetGravityScale(0);
    Node& kinematic = world.CreateNode("kinematic");
    // The gravity scale is left at its default here, so it is the body type alone that must keep
    // this node still.
    kinematic.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    Frames(30);
    EXPECT_EQ(floating.Position().y, 0);
    EXPECT_EQ(kinematic.Position().y, 0);
}

TEST_F(PhysicsTest, FallingSolidLandsOnSolidGround) {
    Box("ground", {0, -1}, {10, 1}, Moves::NoBody, /*trigger=*/false);
    Node& ball = Circle("ball", {0, 3}, 0.5f, Moves::Dynamic);
    // Circle makes a trigger with gravity scale 0; both must be changed, or the ball would pass
    // through the ground or never fall.
    ball.GetComponent<CircleCollider2D>()->SetIsTrigger(false);
    ball.GetComponent<Rigidbody2D>()->SetGravityScale(1);
    Frames(120);
    EXPECT_NEAR(ball.Position().y, 0, 0.05f);  // ground top at -0.5, radius 0.5
}

TEST_F(PhysicsTest, PlacingADynamicNodeByHandTeleportsItsBody) {
    Node& n = world.CreateNode("n");
    n.AddComponent<Rigidbody2D>().SetGravityScale(1);
    Frames(10);
    // Ten frames of falling come first, so the body has a place and speed of its own. If it wrote
    // its old place back, y would be near 0; one more frame of falling from 100 stays well above
    // 99.
    n.SetPosition({5, 100, 0});
    Frames(1);
    EXPECT_EQ(n.Position().x, 5);
    EXPECT_LT(n.Position().y, 100);
    EXPECT_GT(n.Position().y, 99);
}

namespace {

// The label becomes the test's name suffix, so it may hold only letters, digits and underscores.
// The message is a fragment that the logged error must contain.
struct BadShape {
    const char* label;
    std::function<void(Node&)> make;
    std::string message;
};

class PhysicsBadShapes : public PhysicsTest, public ::testing::WithParamInterface<BadShape> {};

}  // namespace

TEST_P(PhysicsBadShapes, AreRefusedWithAnErrorNamingTheNode) {
    std::vector<std::string> errors;
    Log::SetQuiet(true);
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Node& parent = world.CreateNode("model");
    Node& bad = parent.CreateChild("piece");
    GetParam().make(bad);
    bad.AddComponent<ContactLog>(journal);
    Box("knife", {0, 0}, {1, 1});
    Frames(3);
    // The listener captures the local errors vector by reference, so it goes before any ASSERT can
    // leave the test early.
    Log::RemoveListener(listener);
    Log::SetQuiet(false);

    ASSERT_EQ(errors.size(), 1u);  // once, not every frame
    EXPECT_NE(errors[0].find("model/piece"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
    EXPECT_EQ(journal, std::vector<std::string>{});
    // The knife spans -0.5 to 0.5 and covers this point too, so the check rules out the bad
    // collider and not every answer.
    EXPECT_FALSE(Physics2D::OverlapPoint({0.4f, 0.4f}, 1) == bad.GetComponent<Collider2D>());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PhysicsBadShapes,
    ::testing::Values(BadShape{"ZeroRadius", [](Node& n) { n.AddComponent<CircleCollider2D>().SetRadius(0); },
                               "CircleCollider2D"},
                      BadShape{"NegativeBox",
                               [](Node& n) {
                                   n.AddComponent<BoxCollider2D>().SetSize({1, -2});
                               },
                               "BoxCollider2D"},
                      BadShape{"TwoPointPolygon",
                               [](Node& n) {
                                   n.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 1}});
                               },
                               "2 points given"},
                      BadShape{"FlatPolygon",
                               [](Node& n) {
                                   n.AddComponent<PolygonCollider2D>().SetPoints({{0, 0}, {1, 0}, {2, 0}});
                               },
                               "no area"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, FixingABadSizeBringsTheShapeIn) {
    Log::SetQuiet(true);
    Node& n = world.CreateNode("n");
    auto& circle = n.AddComponent<CircleCollider2D>();
    circle.SetRadius(-1);
    Frames(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // No frame runs between this and the query, so the query itself must pick up the mended
    // radius.
    circle.SetRadius(1);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &circle);
    Log::SetQuiet(false);
}

TEST_F(PhysicsTest, NodeScaledToZeroLeavesQuietlyAndComesBack) {
    Node& fish = Box("fish", {0, 0});
    Box("hook", {0.2f, 0});
    Frames(1);
    // Drops the calls from the first overlap, so the next Take holds just what the scaling caused.
    Take();
    fish.SetLocalScale({0, 0, 1});
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"fish.Exit:hook", "hook.Exit:fish"}));
    fish.SetLocalScale({1, 1, 1});
    Frames(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"fish.Enter:hook", "hook.Enter:fish"}));
}

// Each test World gets a fresh physics world: nothing of the last one is seen or stepped.
TEST(PhysicsWorldLifetime, StartsEmptyInEveryWorld) {
    for (int round = 0; round < 3; ++round) {
        auto w = std::make_unique<World>();
        w->RegisterScene("s", [](Scene&) {});
        w->LoadScene(0);
        // From the second round on, the previous world had two circles at this very point; a null
        // answer shows that they went with it.
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "round " << round;
        std::vector<std::string> journal;
        Node& a = w->CreateNode("a");
        a.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        a.AddComponent<CircleCollider2D>().SetIsTrigger(true);
        a.AddComponent<ContactLog>(journal);
        Node& b = w->CreateNode("b");
        b.AddComponent<CircleCollider2D>().SetIsTrigger(true);
        w->Step(1.0f / 60);
        EXPECT_EQ(journal, std::vector<std::string>{"a.Enter:b"}) << "round " << round;
        EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);  // no World: no shapes
}
