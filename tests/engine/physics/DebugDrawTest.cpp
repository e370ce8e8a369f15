/*
 * Checks the collider overlay in two ways: as outline points in pixels, and as drawn pixels while
 * F3 switches it. Both rely on the fixture's camera scale to turn world units into expected
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "render/RenderFixture.h"

using namespace engine;

// The render fixture's camera shows 18 pixels per unit with the origin at pixel (160, 90).
class PhysicsDebugDrawTest : public RenderTest {
protected:
    InputSystem input;
};

TEST_F(PhysicsDebugDrawTest, OutlinesAreTheShapesOnScreen) {
    Node& n = world.CreateNode("box");
    n.SetPosition({1, 0, 0});
    n.AddComponent<BoxCollider2D>().SetSize({2, 1});
    const auto outlines = PhysicsDebugDraw::Outlines(camera->View());
    ASSERT_EQ(outlines.size(), 1u);
    // Corners in any starting order, sorted here by x then y.
    std::vector<Vec2> corners = outlines[0].points;
    // Treats x values within half a pixel as equal, so rounding noise can't upset the order by y.
    std::sort(corners.begin(), corners.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x - 0.5f || (std::fabs(a.x - b.x) <= 0.5f && a.y < b.y); });
    // The box spans x 0 to 2 and y -0.5 to 0.5: 160 + 2 * 18 = 196, and 90 -+ 9 gives 81 and 99.
    const std::vector<Vec2> expected{{160, 81}, {160, 99}, {196, 81}, {196, 99}};
    ASSERT_EQ(corners.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 0.01f);
        EXPECT_NEAR(corners[i].y, expected[i].y, 0.01f);
    }
}

TEST_F(PhysicsDebugDrawTest, F3ShowsAndHidesTheOverlay) {
    Node& n = world.CreateNode("ring");
    auto& circle = n.AddComponent<CircleCollider2D>();
    circle.SetRadius(2);
    circle.SetIsTrigger(true);
    PhysicsDebugDraw debug(renderer, false);
    Shot();
    EXPECT_EQ(Pixel(160 + 36, 90), Blue);

    Input::QueueKey("F3", true);
    Frames(1);
    EXPECT_TRUE(debug.Visible());
    Shot();
    EXPECT_NE(Pixel(160 + 36, 90), Blue);  // the ring's rightmost point is drawn

    // The key is still held from before, so it is released first to make the second press a new
    // one, both within one frame.
    Input::QueueKey("F3", false);
    Input::QueueKey("F3", true);
    Frames(1);
    EXPECT_FALSE(debug.Visible());
}
