// A slow machine's long frames play the cast a fast machine plays: the wall hold, the end of the
// line, the hundred-metre messages and the steered path come out the same at any frame length.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CastFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "fishing/Wall.h"

namespace {

class CastFrameLengthTest : public CastTest, public ::testing::WithParamInterface<float> {
protected:
    float Dt() const { return GetParam(); }
    /// Frames of the parameter's length filling `seconds`.
    void Play(float seconds) { Frames(static_cast<int>(std::lround(seconds / Dt())), Dt()); }
};

TEST_P(CastFrameLengthTest, ARockHoldsTheHookItsProbeAboveTheRock) {
    // The rock's top is 6 units below the rod tip; the hook sinks 8 units a second.
    engine::Node& rock = world.CreateNode("rock");
    rock.SetPosition({RodTip.x, RodTip.y - 6.5f, 0});
    rock.AddComponent<engine::BoxCollider2D>().SetSize({12, 1});
    AttachWall(rock, {{RodTip.x + 8, RodTip.y - 6.5f, 0}});

    logic->StartFishing();
    Play(2);
    EXPECT_TRUE(logic->isHitWall);
    EXPECT_NEAR(HookNode().Position().y, rock.Position().y + 0.5f + 1.2f, 2e-3f) << "a probe's length above";
    EXPECT_NEAR(logic->lineLength, 4.8f / 0.7f, 2e-3f) << "line for the distance sunk, no more";
    EXPECT_NEAR(logic->currentDepth, 4.8f / 0.7f, 2e-3f);
}

TEST_P(CastFrameLengthTest, TheLineRunsOutAtTheRodsLengthAndNoDeeper) {
    config->rodConfigs[0] = Rod(1, 10.0f, 30, 30);
    logic->StartFishing();
    // A frame as long as the reel-in ends it too.
    for (int i = 0; i * Dt() < 10 && Fishing() && !Reeling(); ++i) Frames(1, Dt());
    ASSERT_TRUE(Reeling() || !Fishing());
    EXPECT_FLOAT_EQ(logic->lineLength, 30.0f);
    EXPECT_NEAR(logic->maxDepth, 30.0f, 1e-3f);
    EXPECT_EQ(Data().MaxDepth(), 30) << "the record keeps the whole line's metres";
}

TEST_P(CastFrameLengthTest, AFrameThatRunsPastAHundredStillShowsIt) {
    config->rodConfigs[0] = Rod(1, 10.0f, 1000, 30);
    logic->StartFishing();
    HookAtDepth(95);  // a second sinks 8 units: to 106.4 metres
    Play(1);
    EXPECT_EQ(Shown("到达100米！"), 1);
    EXPECT_EQ(logic->lastTriggeredDepth, 100);
}

TEST_P(CastFrameLengthTest, ASteeredHookFollowsTheArcOfItsTurn) {
    logic->StartFishing();
    logic->ToRight(true);
    // A 60 degree turn while sinking 2.4 units, in frames as long as the parameter allows.
    const int frames = static_cast<int>(std::ceil(0.3f / Dt() - 1e-4f));
    Frames(frames, 0.3f / static_cast<float>(frames));
    const double radius = 2.4 / (std::numbers::pi / 3);
    const engine::Vec3 at = HookNode().LocalPosition();
    EXPECT_NEAR(at.x, radius * (1 - std::cos(std::numbers::pi / 3)), 2e-3);
    EXPECT_NEAR(at.y, -radius * std::sin(std::numbers::pi / 3), 2e-3);
    EXPECT_NEAR(HookNode().LocalEulerAngles().z, 60.0f, 1e-2f);
    EXPECT_NEAR(logic->lineLength, 2.4f / 0.7f, 1e-3f) << "the line counts the arc, not its chord";
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, CastFrameLengthTest, ::testing::Values(1.0f / 60, 0.1f, 0.3f, 1.0f),
                         [](const auto& info) { return "Ms" + std::to_string(std::lround(info.param * 1000)); });

}  // namespace
