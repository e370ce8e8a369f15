// The UI scale makes canvas units larger or smaller, but growth stops where the canvas would get
// smaller than the layouts' minimum; the reference size is never taken away.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

using namespace engine;

TEST(CanvasScale, GrowsUpToTheMinimumCanvasAndShrinksFreely) {
    struct Case {
        int w, h;
        float factor;
        float effective;
    };
    const Case cases[] = {
        {1920, 1080, 1.0f, 1.0f},   {1920, 1080, 0.9f, 0.9f},
        {1920, 1080, 1.1f, 1.1f},   {1920, 1080, 1.5f, 1.125f},  // 1080 / 960 high
        {1024, 768, 1.5f, 1.0f},                                 // 4:3 is already 1440 wide
        {2520, 1080, 1.5f, 1.125f}, {1024, 768, 0.9f, 0.9f},
        {1080, 1920, 1.2f, 1.0f},  // narrower than the minimum: the reference stays
    };
    Canvas::SetMinimumSize({1440, 960});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.factor);
        Screen::SetSize(c.w, c.h);
        Canvas::SetUiScale(c.factor);
        EXPECT_NEAR(Canvas::EffectiveUiScale(), c.effective, 1e-4f);
        EXPECT_NEAR(Canvas::Scale(), static_cast<float>(c.h) / 1080.0f * c.effective, 1e-4f);
        const Vec2 size = Canvas::Size();
        EXPECT_NEAR(size.y, 1080.0f / c.effective, 1e-2f);
        // A canvas point and its window pixel map onto each other.
        const Vec2 back = Canvas::ScreenToCanvas(Canvas::CanvasToScreen({100, 200}));
        EXPECT_NEAR(back.x, 100, 1e-3f);
        EXPECT_NEAR(back.y, 200, 1e-3f);
    }
    Canvas::SetUiScale(1);
    Canvas::SetMinimumSize(Vec2{});
    Screen::SetSize(1280, 720);
}

// A minimum that depends on the window's shape: a wide window may grow further than a square one.
TEST(CanvasScale, AMinimumByShapeIsAskedWithTheWindowsAspect) {
    Canvas::SetMinimumSize([](float aspect) { return aspect >= 2 ? Vec2{1200, 720} : Vec2{1200, 900}; });
    Canvas::SetUiScale(1.5f);
    struct Case {
        int w, h;
        float effective;
    };
    for (const Case& c : {Case{2520, 1080, 1.5f}, Case{1920, 1080, 1.2f}, Case{1024, 768, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Screen::SetSize(c.w, c.h);
        EXPECT_NEAR(Canvas::EffectiveUiScale(), c.effective, 1e-4f);
    }
    Canvas::SetUiScale(1);
    Canvas::SetMinimumSize(Vec2{});
    Screen::SetSize(1280, 720);
}
