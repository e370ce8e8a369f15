// The sinking hook: speed, line and depth, steering, the wall hold and the hundred-metre
// messages.
#include <gtest/gtest.h>

#include <functional>

#include "CastFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "fishing/Wall.h"

namespace {

// Runs casts frame by frame and checks how the sinking hook moves, which values it reports and
// when it is held or ends. StartFishing opens a cast, Frames advances it at 60 frames a second,
// and steering goes through ToLeft and ToRight. The rod row and bag capacity are changed before
// StartFishing, while HookAtDepth comes after it because it needs the hook of the running cast.
// StopFishing turns sinking into reeling, where steering has no effect.
TEST_F(CastTest, TheHookSinksAtEightTenthsOfTheRodSpeedAndReportsEveryFrame) {
    logic->StartFishing();
    Frames(60);
    // Sixty frames are one second, so 8 units at eight tenths means a rod speed of 10.
    EXPECT_NEAR(HookNode().LocalPosition().y, -8.0f, 1e-3f);
    // A metre is 0.7 world units: 8 / 0.7 = 11.43 m, which the label shows as 11. Line, depth and
    // greatest depth agree because the hook has sunk straight down.
    EXPECT_NEAR(logic->currentDepth, 8.0f / 0.7f, 1e-3f);
    EXPECT_NEAR(logic->lineLength, 8.0f / 0.7f, 1e-3f);
    EXPECT_NEAR(logic->maxDepth, 8.0f / 0.7f, 1e-3f);
    EXPECT_EQ(depth, "11/300") << "the depth label shows the line paid out against the rod's length";
    EXPECT_EQ(fishCount, "0/5");
    EXPECT_NEAR(timer, 29.0f, 1e-3f);
    EXPECT_FALSE(Reeling());
}

TEST_F(CastTest, SteeringTurnsTheHookAndPaysOutMoreLineThanDepth) {
    logic->StartFishing();
    logic->ToRight(true);
    Frames(15);
    EXPECT_NEAR(HookNode().LocalEulerAngles().z, 50.0f, 1e-2f);
    EXPECT_GT(HookNode().LocalPosition().x, 0.5f) << "right turns the sinking direction to the right";
    // Letting go stops the turning but does not right the hook, so the next 15 frames run straight
    // at 50 degrees.
    logic->ToRight(false);
    Frames(15);
    EXPECT_NEAR(HookNode().LocalEulerAngles().z, 50.0f, 1e-2f);
    // The straight part alone gives the margin: 15 frames at 8 units a second are 2 units, or 2.86
    // m of line, but only cos 50° = 0.64 of that is depth, leaving 1.02 m between them.
    EXPECT_GT(logic->lineLength, logic->currentDepth + 1.0f);
}

TEST_F(CastTest, SteeringIsTakenOnlyWhileSinkingAndEitherReleaseStopsIt) {
    struct Case {
        const char* name;
        std::function<void(FishingLogic&)> press;
        int direction;
    };
    const std::vector<Case> cases = {
        {"left", [](FishingLogic& l) { l.ToLeft(true); }, -1},
        {"right", [](FishingLogic& l) { l.ToRight(true); }, 1},
        {"left then right released",
         [](FishingLogic& l) {
             l.ToLeft(true);
             l.ToRight(false);
         },
         0},
        {"right then left released",
         [](FishingLogic& l) {
             l.ToRight(true);
             l.ToLeft(false);
         },
         0},
    };
    for (const Case& c : cases) {
        // The plain left and right cases never release, so the direction is cleared to keep one
        // case from leaking into the next.
        logic->direction = 0;
        c.press(*logic);
        EXPECT_EQ(logic->direction, 0) << c.name << " before a cast";
    }
    logic->StartFishing();
    for (const Case& c : cases) {
        logic->direction = 0;
        c.press(*logic);
        EXPECT_EQ(logic->direction, c.direction) << c.name << " while sinking";
    }
    logic->StopFishing();
    EXPECT_EQ(logic->direction, 0);
    for (const Case& c : cases) {
        c.press(*logic);
        EXPECT_EQ(logic->direction, 0) << c.name << " while reeling in";
    }
}

TEST_F(CastTest, AWallHoldsTheHookUntilItIsSteeredFree) {
    // A rock ledge 6 units below the rod tip, wider than the hook can turn away from at once.
    engine::Node& rock = world.CreateNode("rock");
    rock.SetPosition({RodTip.x, RodTip.y - 6.5f, 0});
    // One unit high and centred 6.5 below the tip, the ledge has its top at 6. With the 1.2 probe
    // the hook halts near 4.8 units, after about 36 of the 90 frames.
    rock.AddComponent<engine::BoxCollider2D>().SetSize({12, 1});
    AttachWall(rock, {{RodTip.x + 8, RodTip.y - 6.5f, 0}});
    // Raised before the cast so that the 20 fish added during the hold fill the bag exactly.
    Data().dataMap.bagCapacity = 20;

    logic->StartFishing();
    Frames(90);
    ASSERT_TRUE(logic->isHitWall);
    const float line = logic->lineLength, held = logic->currentDepth, countdown = logic->fishingTime;
    const std::string shown = depth;
    // One frame of sinking is 8 / 60 = 0.13 units, so the tolerance allows for a halt up to a
    // frame late.
    EXPECT_NEAR(HookNode().Position().y, rock.Position().y + 0.5f + 1.2f, 0.15f) << "halted a probe's length above";

    FillBag(20);  // a full bag does not end a held cast
    Frames(30);
    EXPECT_TRUE(logic->isHitWall);
    EXPECT_FALSE(Reeling());
    EXPECT_FLOAT_EQ(logic->lineLength, line);
    EXPECT_FLOAT_EQ(logic->currentDepth, held);
    EXPECT_EQ(depth, shown);
    EXPECT_NEAR(logic->fishingTime, countdown - 0.5f, 1e-3f) << "the countdown keeps running";

    logic->ToLeft(true);
    // The limit of 120 frames makes a hook that stays stuck fail the checks below instead of
    // looping forever.
    for (int i = 0; i < 120 && !Reeling(); ++i) Frames(1);
    EXPECT_FALSE(logic->isHitWall);
    EXPECT_TRUE(Reeling()) << "once free, the full bag ends the cast";
}

struct MessageCase {
    const char* name;
    float speed;
    float startMetres;
    float seconds;
    const char* message;  // empty: none
};

class HundredMetreCastTest : public CastTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(HundredMetreCastTest, ShowsEachNewMultipleOncePerCast) {
    const MessageCase& c = GetParam();
    config->rodConfigs[0] = Rod(1, c.speed, 1000, 30);
    logic->StartFishing();
    HookAtDepth(c.startMetres);
    int most = 0;
    std::vector<std::string> seen;
    // 0.02 s gives 1.2, so the loop runs two frames; 2.5 s gives 150.
    for (int i = 0; i < c.seconds * 60; ++i) {
        Frames(1);
        for (const auto& t : Tips::single()->ShownTips()) {
            if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
            // `seen` holds each distinct text once, so a repeated message shows up only here, as
            // two equal toasts on screen together.
            most = std::max(most, Shown(t));
        }
    }
    if (*c.message) {
        EXPECT_EQ(seen, std::vector<std::string>{c.message});
        EXPECT_EQ(most, 1) << "the depth stays at the multiple for longer than the toasts' gap";
    } else {
        EXPECT_TRUE(seen.empty());
    }
}

// At speed 1 the hook gains 0.8 / 0.7 = 1.14 m a second, so 2.5 s carry it from 99.5 to about
// 102.4 m. At speed 100 a frame covers 1.9 m, from 99.5 to 101.4, and the hundred must be noticed
// although no frame lands on it.
INSTANTIATE_TEST_SUITE_P(Cases, HundredMetreCastTest,
                         ::testing::Values(MessageCase{"SlowThroughHundred", 1.0f, 99.5f, 2.5f, "到达100米！"},
                                           MessageCase{"SlowThroughTwoHundred", 1.0f, 199.5f, 2.5f, "到达200米！"},
                                           MessageCase{"FrameJumpsOverTheMultiple", 100.0f, 99.5f, 0.02f,
                                                       "到达100米！"},
                                           MessageCase{"FiftyMetres", 1.0f, 49.5f, 2.5f, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastTest, ASecondCastShowsTheMessageAgain) {
    config->rodConfigs[0] = Rod(1, 1.0f, 1000, 30);
    for (int cast = 0; cast < 2; ++cast) {
        logic->StartFishing();
        HookAtDepth(99.9f);
        Frames(30);
        EXPECT_EQ(Shown("到达100米！"), 1) << "cast " << cast;
        logic->StopFishing();
        ReelSeconds();
        // The first toast has to be gone before the second cast, or the count of one could be the
        // old message.
        Frames(200);  // the toast's life
    }
}

}  // namespace
