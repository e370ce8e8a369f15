/*
 * Checks how a trail gains and loses points as its node moves, and that trails and lines reach the
 * screen. Points are gathered while frames run, so a test moves the node and steps one frame at a
 * time. Thirty frames make half a second, and the expected counts follow from that.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

TEST_F(RenderTest, TrailKeepsRecentPointsAndClears) {
    auto& hook = world.CreateNode("Hook");
    auto& trail = hook.AddComponent<engine::TrailRenderer>();
    trail.SetTime(0.5f);
    for (int i = 0; i < 30; ++i) {  // half a second of sinking
        hook.SetPosition({0, -0.1f * static_cast<float>(i), 0});
        Frames(1);
    }
    EXPECT_GT(trail.PointCount(), 20);
    // At most one point per frame, plus one to spare.
    EXPECT_LE(trail.PointCount(), 31);

    trail.SetEmitting(false);
    for (int i = 0; i < 10; ++i) {
        // The node keeps moving, so a trail that still emitted would gain points here.
        hook.SetPosition({0, -3.0f - 0.1f * static_cast<float>(i), 0});
        Frames(1);
    }
    const int fading = trail.PointCount();
    EXPECT_LT(fading, 25);  // old points dropped, none added
    // 40 frames are about 0.67 s, longer than the trail's 0.5 s, so the last point must have
    // expired.
    Frames(40);
    EXPECT_EQ(trail.PointCount(), 0);

    trail.SetEmitting(true);
    Frames(2);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(RenderTest, TrailAndLineAreDrawn) {
    auto& hook = world.CreateNode("Hook");
    auto& trail = hook.AddComponent<engine::TrailRenderer>();
    // Two seconds outlast the 11 frames below, so the trail still reaches back to x = -4 in the
    // picture.
    trail.SetTime(2);
    trail.SetWidth(1, 1);
    trail.SetColors(engine::Color::Hex(0xFF0000), engine::Color::Hex(0xFF0000));
    for (int i = 0; i <= 10; ++i) {
        hook.SetPosition({-4.0f + 0.4f * static_cast<float>(i), 2, 0});
        Frames(1);
    }
    auto& line = world.CreateNode("Line").AddComponent<engine::LineRenderer>();
    line.SetPosition(0, {0, -1, 0});
    line.SetPosition(1, {0, -4, 0});
    line.SetWidth(0.5f, 0.5f);
    line.SetColors(engine::Color::Hex(0x00FF00), engine::Color::Hex(0x00FF00));
    Shot();
    EXPECT_EQ(Pixel(160 - 36, 90 - 36), Red);   // on the trail, (-2, 2)
    EXPECT_EQ(Pixel(160, 90 + 45), Green);      // on the line, (0, -2.5)
    EXPECT_EQ(Pixel(160 + 36, 90 - 36), Blue);  // past the trail's head
}
