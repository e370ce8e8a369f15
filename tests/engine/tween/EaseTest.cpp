/*
 * Checks the easing curves, which map a tween's progress to how much of the change is done. The
 * end points must be exact, as tweens are expected to land on their target values, while points
 * between are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace {

// The end-point test walks this list, so a curve missing here escapes it.
constexpr Ease AllEases[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine, Ease::InOutSine, Ease::InQuad,
                             Ease::OutQuad, Ease::InOutQuad, Ease::InBack,  Ease::OutBack};

}  // namespace

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (Ease e : AllEases) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_EQ(EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.0f), 1.0f);
        // Progress outside [0, 1] is held at the ends.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f);
    }
}

TEST(EaseTest, MidpointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutQuad joins two halves: 2 * 0.25 * 0.25 = 0.125 on the way in, and 1 - 2 * 0.25 * 0.25 =
    // 0.875 on the way out.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f);
    }
}

TEST(EaseTest, OutBackOvershootsAndInBackPullsBack) {
    // Starting from the ordinary end values means that only a real overshoot moves them.
    float highest = 0, lowest = 1;
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, EaseValue(Ease::OutBack, i / 100.0f));
        lowest = std::min(lowest, EaseValue(Ease::InBack, i / 100.0f));
    }
    // The usual back curves go about 10 % beyond their ends.
    EXPECT_NEAR(highest, 1.1f, 0.01f);
    EXPECT_NEAR(lowest, -0.1f, 0.01f);
}
