/*
 * Checks that tweens on a sprite's alpha and a camera's size run with the world's frames, end on
 * their exact targets and can be killed through the object they act on.
 */
#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

class RenderTweensTest : public WorldTest {};

TEST_F(RenderTweensTest, FadeAndCameraSizeReachTheirEnds) {
    auto& sprite = world.CreateNode("S").AddComponent<engine::SpriteRenderer>();
    auto& camera = world.CreateNode("C").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5);
    engine::RenderTweens::Fade(sprite, 0, 0.5f).SetEase(engine::Ease::Linear);
    engine::RenderTweens::OrthoSize(camera, 8, 0.5f).SetEase(engine::Ease::Linear);
    // 15 frames are 0.25 s, half of each tween. Linear easing makes the halfway values plain:
    // alpha 0.5 and size 5 + 3 / 2 = 6.5. The tolerances allow for one frame more or less.
    Frames(15);
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 0.05f);
    EXPECT_NEAR(camera.OrthographicSize(), 6.5f, 0.15f);
    Frames(20);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 8);
    EXPECT_EQ(sprite.GetColor().r, 1);  // only alpha changes
}

TEST_F(RenderTweensTest, KillByRendererStopsItsFade) {
    auto& sprite = world.CreateNode("S").AddComponent<engine::SpriteRenderer>();
    engine::RenderTweens::Fade(sprite, 0, 1);
    Frames(5);
    // Kill takes a reference to the target and returns how many tweens it stopped.
    EXPECT_EQ(engine::Tweens::Kill(RefTo(sprite)), 1);
    const float stopped = sprite.GetColor().a;
    Frames(5);
    EXPECT_EQ(sprite.GetColor().a, stopped);
}
