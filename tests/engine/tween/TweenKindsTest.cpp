/*
 * Runs each kind of tween over counted frames and checks values on the way and at the end. A frame
 * lasts 1/60 second unless a test passes its own step, so durations turn into frame counts: 0.5
 * seconds are 30 frames. Linear easing is chosen where a test needs a halfway value that is easy
 * to work out. Approximate checks are used midway, and exact ones mostly at the end, where a tween
 * has to land on its target.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"

using namespace engine;

// Each case pairs a tween with the property it should change, so one loop can test them alike.
TEST_F(TweenTest, EveryNodeKindReachesItsEndAtItsDuration) {
    struct Case {
        const char* name;
        std::function<Tween(Node&)> start;
        std::function<Vec3(Node&)> read;
        Vec3 end;
    };
    // With the parent at x 10 and scaled by 2, a child at local (1, 1) stands at world (12, 2).
    // That is why the world move along x ends at (7, 2) but the local move along y ends at (1,
    // -3).
    auto& parent = MakeNode({10, 0, 0}, "parent");
    parent.SetLocalScale({2, 2, 1});
    const Case cases[] = {
        {"move world",
         [](Node& n) {
             return Tweens::Move(n, {3, 4, 0}, 0.5f);
         },
         [](Node& n) { return n.Position(); },
         {3, 4, 0}},
        {"move local",
         [](Node& n) {
             return Tweens::Move(n, {1, -1, 0}, 0.5f, Space::Local);
         },
         [](Node& n) { return n.LocalPosition(); },
         {1, -1, 0}},
        {"move x", [](Node& n) { return Tweens::MoveX(n, 7, 0.5f); }, [](Node& n) { return n.Position(); }, {7, 2, 0}},
        {"move y local",
         [](Node& n) { return Tweens::MoveY(n, -3, 0.5f, Space::Local); },
         [](Node& n) { return n.LocalPosition(); },
         {1, -3, 0}},
        {"path",
         [](Node& n) {
             return Tweens::Path(n, {{11, 2, 0}, {14, 6, 0}, {16, 0, 0}}, 0.5f);
         },
         [](Node& n) { return n.Position(); },
         {16, 0, 0}},
        {"rotate",
         [](Node& n) {
             return Tweens::Rotate(n, {0, 180, -45}, 0.5f);
         },
         [](Node& n) { return n.EulerAngles(); },
         {0, 180, -45}},
        {"scale",
         [](Node& n) {
             return Tweens::Scale(n, {0.5f, 0.5f, 1}, 0.5f);
         },
         [](Node& n) { return n.LocalScale(); },
         {0.5f, 0.5f, 1}},
        {"uniform scale",
         [](Node& n) { return Tweens::Scale(n, 0.0f, 0.5f); },
         [](Node& n) { return n.LocalScale(); },
         {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A child of a moved and scaled parent, so world and local differ.
        auto& node = world.CreateNode(c.name, &parent);
        node.SetLocalPosition({1, 1, 0});
        Tween tween = c.start(node);
        // One frame short of the 30 that 0.5 seconds take, the tween must still be running and
        // short of its end.
        Frames(29);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_NE(c.read(node), c.end);
        Frames(1);
        EXPECT_FALSE(tween.IsActive());
        ExpectNear(c.read(node), c.end, Near);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto& node = MakeNode();
    Tweens::MoveX(node, 1, 1.0f);
    Frames(30);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75 of the way.
    EXPECT_NEAR(node.Position().x, 0.75f, Near);
}

TEST_F(TweenTest, FloatAndColourValuesThroughGetterAndSetter) {
    float alpha = 0;
    Color tint = Color::White();
    int updates = 0;
    Tweens::To<float>([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 0.4f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; });
    Tweens::To<Color>([&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 0.4f);
    // 12 of the 24 frames that 0.4 seconds take, so a linear value stands at half.
    Frames(12);
    EXPECT_NEAR(alpha, 0.5f, Near);
    Frames(12);
    EXPECT_EQ(alpha, 1.0f);
    EXPECT_EQ(tint, Color::Clear());
    // The final step, which sets the end value, reports an update as well.
    EXPECT_EQ(updates, 24);
}

TEST_F(TweenTest, IntegerCountReportsEveryWholeValueOnTheWay) {
    int number = 0;
    std::vector<int> reported;
    Tweens::ToInt([&] { return number; },
                  [&](int v) {
                      number = v;
                      reported.push_back(v);
                  },
                  5, 1.0f)
        .SetEase(Ease::Linear);
    Frames(60);
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 5);
    // A value lasts for several frames and may be reported repeatedly, so neighbouring repeats are
    // folded before the sequence is compared. Five steps in 60 frames leave about 12 frames for
    // each, so none may be skipped.
    std::vector<int> distinct;
    for (int v : reported)
        if (distinct.empty() || distinct.back() != v) distinct.push_back(v);
    EXPECT_EQ(distinct, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItEnds) {
    auto& node = MakeNode();
    Tween tween = Tweens::MoveX(node, 10, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    // Still inside the 30 frames of delay: the tween is active but not yet playing.
    Frames(20);
    EXPECT_EQ(node.Position().x, 0);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    node.SetPosition({4, 0, 0});  // moved by someone else during the delay
    // Ten frames end the delay and 15 are half of the move, so x is 4 + (10 - 4) / 2 = 7; a start
    // value read at creation would give 5.
    Frames(10 + 15);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_NEAR(node.Position().x, 7, 1e-3f);  // halfway from 4, not from 0
    Frames(15);
    EXPECT_EQ(node.Position().x, 10);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
    auto& screen = MakeNode();
    auto& fish = MakeNode();
    // Scaled time now stands still, so only tweens on unscaled time advance. A delayed call is on
    // unscaled time unless its last argument is false.
    Time::SetTimeScale(0);
    Tweens::Scale(screen, 2.0f, 0.5f).SetUpdate(true);
    Tweens::Scale(fish, 2.0f, 0.5f);
    int calls = 0, scaledCalls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    Tweens::DelayedCall(
        0.3f, [&] { ++scaledCalls; }, false);
    Frames(30);
    EXPECT_EQ(screen.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(fish.LocalScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scaledCalls, 0);
    Time::SetTimeScale(1);
    // The scaled tween and call lost nothing to the stop: they need their full time from here, and
    // the unscaled ones must not run again.
    Frames(30);
    EXPECT_EQ(fish.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween call = Tweens::DelayedCall(0.3f, [&] { ++calls; });
    // 0.3 seconds are 18 frames, so the call is due on the next one.
    Frames(17);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(call.IsActive());
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, RotationTakesTheShortestWayUnlessAskedOtherwise) {
    struct Case {
        const char* name;
        float from, to;
        RotateMode mode;
        float halfway;
    };
    // Fast takes the smaller turn: 170 to -170 is 20 degrees forward through 180, and 0 to 270 is
    // 90 back, so halfway is -45. FastBeyond360 keeps the full 720, halfway 360.
    const Case cases[] = {
        {"across 180", 170, -170, RotateMode::Fast, 180},
        {"across 0", -20, 20, RotateMode::Fast, 0},
        {"long way round", 0, 270, RotateMode::Fast, -45},
        {"two turns", 0, 720, RotateMode::FastBeyond360, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& node = MakeNode();
        node.SetLocalEulerAngles({0, 0, c.from});
        Tweens::Rotate(node, {0, 0, c.to}, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(node.LocalEulerAngles().z, c.halfway, 1e-3f);
        Frames(30);
        // The end must read back as the angle asked for, 270 and not the equal -90 that the short
        // way arrives at.
        EXPECT_EQ(node.LocalEulerAngles().z, c.to);
    }
}

TEST_F(TweenTest, LoopsRestartOrComeBack) {
    float restart = 0, yoyo = 0;
    Tweens::To<float>([&] { return restart; }, [&](float v) { restart = v; }, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2);
    Tween back = Tweens::To<float>([&] { return yoyo; }, [&](float v) { yoyo = v; }, 1.0f, 0.5f)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, LoopType::Yoyo);
    // 45 frames are one and a half loops. Both values pass 0.5, one climbing again from 0 and the
    // other falling back from 1.
    Frames(45);
    EXPECT_NEAR(restart, 0.5f, 1e-3f);
    EXPECT_NEAR(yoyo, 0.5f, 1e-3f);
    Frames(15);
    // A restarting loop finishes at its end value, while an even number of yoyo loops finishes
    // where it began.
    EXPECT_EQ(restart, 1.0f);
    EXPECT_EQ(yoyo, 0.0f);
    EXPECT_FALSE(back.IsActive());
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtEvenSpeed) {
    auto& node = MakeNode();
    const std::vector<Vec3> points = {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {5, 3, 0}};
    Tweens::Path(node, points, 1.0f).SetEase(Ease::Linear);
    // A huge first distance, so the first one measured replaces it.
    std::vector<float> closest(points.size(), 1e9f);
    for (int i = 0; i < 600; ++i) {
        // Small steps keep samples close to every point: the path is about 9 units long, so 600
        // steps move roughly 0.015 each, below the 0.02 allowed.
        Frames(1, 1.0f / 600);
        for (std::size_t p = 0; p < points.size(); ++p)
            closest[p] = std::min(closest[p], Vec3::Distance(node.Position(), points[p]));
    }
    // Point 0 is left out because the node already stands on it.
    for (std::size_t p = 1; p < points.size(); ++p) EXPECT_LT(closest[p], 0.02f) << "point " << p;
    EXPECT_EQ(node.Position(), points.back());

    // Unevenly spaced points on a line: halfway in time is halfway along.
    auto& straight = MakeNode();
    Tweens::Path(straight, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    // The line is 3 long, so half is 1.5; giving each stretch equal time would put the node at 1.
    EXPECT_NEAR(straight.Position().x, 1.5f, 0.02f);
    EXPECT_NEAR(straight.Position().y, 0, 0.02f);
}

TEST_F(TweenTest, PathStartsWhereTheNodeIs) {
    auto& node = MakeNode({-2, 0, 0});
    Tweens::Path(node, {{0, 0, 0}, {2, 0, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(1);
    // The way from -2 to 2 takes 60 frames, about 0.07 a frame, so one frame leads to about -1.93.
    EXPECT_LT(node.Position().x, -1.8f);  // no jump to the first point
    Frames(59);
    EXPECT_EQ(node.Position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, ShakeMovesAroundAndReturnsHome) {
    // A fixed seed makes the shake the same on every run, which the distance limits below rely on.
    Random::Seed(7);
    const Vec3 home{5, 5, 0};
    auto& camera = MakeNode(home);
    Tween shake = Tweens::ShakePosition(camera, {.duration = 0.5f, .strength = 1, .vibrato = 10, .randomness = 90});
    float farthest = 0, lateFarthest = 0;
    // 29 of the 30 frames, so the shake is still on; the last five of them measure how far it has
    // faded.
    for (int i = 0; i < 29; ++i) {
        Frames(1);
        const float d = Vec3::Distance(camera.LocalPosition(), home);
        farthest = std::max(farthest, d);
        if (i >= 24) lateFarthest = std::max(lateFarthest, d);
    }
    EXPECT_GT(farthest, 0.5f);
    // The strength of 1 is the farthest the shake may go from home.
    EXPECT_LE(farthest, 1.0f + Near);
    EXPECT_LT(lateFarthest, 0.5f);  // faded out towards the end
    Frames(1);
    // An exact comparison, because the last frame must leave no offset behind.
    EXPECT_EQ(camera.LocalPosition(), home);
    EXPECT_FALSE(shake.IsActive());
}
