/*
 * Runs fades and fills on widgets, checking their end values and that destroying the widget drops
 * the completion callback.
 */
#include "UiFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

TEST_F(UiTest, FadeAndFillTweensReachTheirEnds) {
    Node& n = Widget(*canvas, "panel", {0.5f, 0.5f}, {100, 100});
    auto& group = n.AddComponent<CanvasGroup>();
    auto& image = *n.GetComponent<Image>();
    // Starts empty so that the fill has the whole way to 1 to go.
    image.SetFillAmount(0);
    UiTweens::Fade(group, 0, 0.4f).SetEase(Ease::Linear);
    UiTweens::Fade(image, 0.5f, 0.4f).SetEase(Ease::Linear);
    UiTweens::Fill(image, 1, 0.4f).SetEase(Ease::Linear);
    // 12 frames are 0.2 s, half of each tween.
    Frames(12);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.01f);
    Frames(12);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1);
}

TEST_F(UiTest, TweensOfADestroyedWidgetStopQuietly) {
    Node& n = Widget(*canvas, "panel", {0.5f, 0.5f}, {100, 100});
    auto& group = n.AddComponent<CanvasGroup>();
    bool completed = false;
    UiTweens::Fade(group, 0, 0.4f).OnComplete([&completed] { completed = true; });
    Frames(2);
    world.Destroy(n);
    // 0.5 s more, past the point where the fade would have completed.
    Frames(30);
    EXPECT_FALSE(completed);
}
