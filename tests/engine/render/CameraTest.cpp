/*
 * Checks how a camera maps between window pixels and world units, and which cameras draw and in
 * what order. The mapping depends on the static window size as well as on the camera's node,
 * half-height and viewport, so tests set the size they need and the fixture restores 1280 x 720.
 * Cameras are found through static queries, which take depth, culling mask and active or enabled
 * state into account.
 */
#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using engine::Vec2;
using engine::Vec3;

class CameraTest : public WorldTest {
protected:
    void TearDown() override { engine::Screen::SetSize(1280, 720); }
    // `size` is half the height of the view in world units; the width follows from the window's
    // aspect ratio.
    engine::Camera& MakeCamera(float size, Vec3 at = {}) {
        auto& node = world.CreateNode("Camera");
        node.SetPosition(at);
        auto& c = node.AddComponent<engine::Camera>();
        c.SetOrthographicSize(size);
        return c;
    }
};

TEST_F(CameraTest, HalfHeightFramesTheWindow) {
    engine::Screen::SetSize(1280, 720);
    auto& cam = MakeCamera(8, {3, -40, -10});
    // Centre of the window is the camera's position; the top edge is half-height above it.
    EXPECT_EQ(cam.ScreenToWorldPoint({640, 360}), Vec3(3, -40, 0));
    // The top is -40 + 8 = -32. Half the width is 8 * 1280 / 720, about 14.22 units, so the left
    // edge is near x = -11.22.
    const Vec3 topLeft = cam.ScreenToWorldPoint({0, 0});
    EXPECT_FLOAT_EQ(topLeft.y, -32.0f);
    EXPECT_FLOAT_EQ(topLeft.x, 3.0f - 8.0f * 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(cam.UnitsPerPixel(), 16.0f / 720.0f);
    // y grows up in the world and down on screen.
    EXPECT_LT(cam.WorldToScreenPoint({3, -39, 0}).y, 360.0f);
}

struct RoundTrip {
    int width, height;
    float size;
    Vec3 cameraAt;
};

class CameraRoundTripTest : public CameraTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(CameraRoundTripTest, ScreenWorldScreenIsIdentity) {
    const auto& p = GetParam();
    engine::Screen::SetSize(p.width, p.height);
    auto& cam = MakeCamera(p.size, p.cameraAt);
    // Two opposite corners, a fractional pixel and a point off both axes, so that a swapped axis
    // or rounding to whole pixels would show.
    for (Vec2 px : {Vec2{0, 0}, Vec2{static_cast<float>(p.width), static_cast<float>(p.height)}, Vec2{17.5f, 401},
                    Vec2{p.width * 0.5f, p.height * 0.25f}}) {
        const Vec2 back = cam.WorldToScreenPoint(cam.ScreenToWorldPoint(px));
        EXPECT_NEAR(back.x, px.x, 1e-2f);
        EXPECT_NEAR(back.y, px.y, 1e-2f);
    }
    // Some of these points lie far outside the window, so the mapping must not clamp to it. The
    // tolerance grows with the coordinate because float error is relative: at -130.5 it is about
    // 0.13.
    for (Vec3 w : {Vec3{0, 0, 0}, Vec3{-25, -130.5f, 0}, Vec3{25, 4, 0}}) {
        const Vec3 back = cam.ScreenToWorldPoint(cam.WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, 1e-3f * (1 + std::abs(w.x)));
        EXPECT_NEAR(back.y, w.y, 1e-3f * (1 + std::abs(w.y)));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraRoundTripTest,
                         ::testing::Values(RoundTrip{1280, 720, 8, {}}, RoundTrip{1280, 720, 10, {2, -60, -10}},
                                           RoundTrip{1920, 1080, 5, {100, 0, 0}}, RoundTrip{800, 600, 10, {-3, 7, 0}},
                                           RoundTrip{640, 1136, 0.5f, {0, -300, 0}}));

TEST_F(CameraTest, ViewportMapsIntoItsPartOfTheWindow) {
    engine::Screen::SetSize(1000, 500);
    auto& cam = MakeCamera(5, {10, 0, 0});
    // The viewport is given in fractions of the window: x from 500 to 1000 pixels, so the camera's
    // position lands at 750, not at 500.
    cam.SetViewport({0.5f, 0, 0.5f, 1});
    const Vec2 centre = cam.WorldToScreenPoint({10, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 750);
    EXPECT_FLOAT_EQ(centre.y, 250);
    EXPECT_EQ(cam.ScreenToWorldPoint({750, 0}), Vec3(10, 5, 0));
}

TEST_F(CameraTest, ShakingTheNodeMovesTheView) {
    auto& cam = MakeCamera(5);
    const Vec3 before = cam.ScreenToWorldPoint({100, 100});
    // The camera started at the origin, so the same pixel must now show a point shifted by exactly
    // the node's move.
    cam.GetNode().SetLocalPosition({0.3f, -0.2f, 0});
    const Vec3 after = cam.ScreenToWorldPoint({100, 100});
    EXPECT_NEAR(after.x - before.x, 0.3f, 1e-5f);
    EXPECT_NEAR(after.y - before.y, -0.2f, 1e-5f);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndOnlyWhileActive) {
    auto& a = MakeCamera(5);
    auto& b = MakeCamera(5);
    a.SetDepth(2);
    b.SetDepth(-1);
    // Lower depth comes first, whatever the order of creation; a later camera paints over an
    // earlier one.
    EXPECT_EQ(engine::Camera::AllByDepth(), (std::vector<engine::Camera*>{&b, &a}));
    b.GetNode().SetActive(false);
    EXPECT_EQ(engine::Camera::AllByDepth(), (std::vector<engine::Camera*>{&a}));
}

TEST_F(CameraTest, ForLayerPicksTheLastCameraDrawingIt) {
    auto& deck = MakeCamera(8);
    auto& scrape = MakeCamera(5, {100, 0, 0});
    // Bit n of the mask stands for layer n: the first camera takes all layers but 9, the second
    // takes 9 alone.
    deck.SetCullingMask(~(1u << 9));
    scrape.SetCullingMask(1u << 9);
    scrape.SetDepth(1);
    EXPECT_EQ(engine::Camera::ForLayer(9), &scrape);
    EXPECT_EQ(engine::Camera::ForLayer(0), &deck);
    scrape.SetEnabled(false);
    // A disabled camera is passed over, and the other one masks layer 9 out, so there is no camera
    // to fall back on.
    EXPECT_EQ(engine::Camera::ForLayer(9), nullptr);
}
