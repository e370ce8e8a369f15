#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

TEST_F(TweenTest, KillByTargetStopsItsTweensWhereTheyAre) {
    auto& node = MakeNode();
    auto& other = MakeNode();
    int completed = 0;
    Tweens::MoveX(node, 10, 1.0f).OnComplete([&] { ++completed; });
    Tweens::Scale(node, 3.0f, 1.0f).OnComplete([&] { ++completed; });
    Tweens::MoveX(other, 10, 1.0f);
    Frames(30);
    const Vec3 stoppedAt = node.Position();
    EXPECT_EQ(Tweens::Kill(node), 2);
    Frames(60);
    EXPECT_EQ(node.Position(), stoppedAt);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(other.Position().x, 10);  // another target is not touched
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndAndCompletesOnce) {
    auto& node = MakeNode();
    std::vector<std::string> journal;
    Tweens::MoveX(node, 10, 1.0f).OnComplete([&] { journal.push_back("move"); });
    Tweens::Scale(node, 3.0f, 1.0f).SetDelay(5).OnComplete([&] { journal.push_back("scale"); });
    Frames(10);
    EXPECT_EQ(Tweens::Kill(node, true), 2);
    EXPECT_EQ(node.Position().x, 10);
    EXPECT_EQ(node.LocalScale(), (Vec3{3, 3, 3}));  // also one still waiting for its delay
    EXPECT_EQ(journal, (std::vector<std::string>{"move", "scale"}));
    Frames(400);
    EXPECT_EQ(journal.size(), 2u);
    EXPECT_EQ(Tweens::Kill(node, true), 0);
}

TEST_F(TweenTest, KillFromInsideCallbacksIsSafe) {
    auto& node = MakeNode();
    auto& follower = MakeNode();
    int updates = 0, completions = 0, followerDone = 0;
    // Kills itself on its first step.
    Tweens::MoveX(node, 10, 1.0f)
        .OnUpdate([&] {
            ++updates;
            Tweens::Kill(node);
        })
        .OnComplete([&] { ++completions; });
    // Completes itself from its own update: one completion, no endless recursion.
    auto& self = MakeNode();
    Tweens::MoveX(self, 5, 1.0f).OnUpdate([&] { Tweens::Kill(self, true); }).OnComplete([&] { ++completions; });
    // Completes another target's tween from its completion.
    Tweens::MoveY(follower, 4, 1.0f).OnComplete([&] { ++followerDone; });
    Tweens::DelayedCall(0.1f, [&] { Tweens::Kill(follower, true); });
    Frames(10);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(self.Position().x, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(follower.Position().y, 4);
    EXPECT_EQ(followerDone, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, HandleKillAndStateAfterTheEnd) {
    auto& node = MakeNode();
    Tween tween = Tweens::MoveX(node, 10, 0.5f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(tween.Duration(), 0.5f);
    tween.Kill(true);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(node.Position().x, 10);
    tween.Kill(true);  // a handle to a finished tween does nothing
    tween.SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    Frames(40);
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DestroyedNodeStopsItsTweensWithoutTouchingIt) {
    auto& node = MakeNode();
    auto& child = world.CreateNode("child", &node);
    int updates = 0, completions = 0, calls = 0;
    Tweens::MoveX(node, 10, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Tweens::ShakePosition(child, {.duration = 1});
    Tweens::DelayedCall(
        0.5f, [&] { ++calls; }, true, child);
    Frames(5);
    world.Destroy(node);
    EXPECT_EQ(Tweens::Kill(node, true), 0);  // gone already: nothing to complete
    // The node is freed at the end of the next frame; the frames after must not reach it.
    Frames(90);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

namespace {

// Destroys its own node in Update, before the frame's tween phase.
class SelfDestruct : public Component {
public:
    void Update() override {
        if (++frames == 3) World::Get().Destroy(GetNode());
    }
    int frames = 0;
};

class Fader : public Component {
public:
    float alpha = 1;
};

}  // namespace

TEST_F(TweenTest, NodeDestroyedEarlierInTheFrameIsNotAnimatedThatFrame) {
    auto& node = MakeNode();
    node.AddComponent<SelfDestruct>();
    int updates = 0;
    Tweens::MoveX(node, 10, 1.0f).OnUpdate([&] { ++updates; });
    Frames(10);
    EXPECT_EQ(updates, 2);
}

TEST_F(TweenTest, ComponentTargetStopsWhenTheComponentIsDestroyed) {
    auto& node = MakeNode();
    auto& fader = node.AddComponent<Fader>();
    Fader* raw = &fader;
    Tweens::To<float>([raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 0.0f, 1.0f, RefTo(fader));
    Frames(10);
    EXPECT_EQ(Tweens::Kill(RefTo(fader)), 1);
    Tweens::To<float>([raw] { return raw->alpha; }, [raw](float a) { raw->alpha = a; }, 0.0f, 1.0f, RefTo(fader));
    world.Destroy(fader);
    Frames(90);  // freed after the first of these; a touch would be a use after free
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(TweenWorldTest, EachWorldStartsWithoutTheTweensOfTheLastOne) {
    int oldCalls = 0, newCalls = 0;
    {
        World first;
        first.RegisterScene("A", [](Scene&) {});
        first.LoadScene(0);
        Tweens::DelayedCall(0.1f, [&] { ++oldCalls; });
        Tweens::MoveX(first.CreateNode("n"), 5, 1.0f);
        EXPECT_EQ(Tweens::ActiveCount(), 2);
    }
    World second;
    second.RegisterScene("B", [](Scene&) {});
    second.LoadScene(0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    auto& node = second.CreateNode("m");
    Tweens::MoveX(node, 2, 0.5f);
    Tweens::DelayedCall(0.1f, [&] { ++newCalls; });
    for (int i = 0; i < 30; ++i) second.Step(1.0f / 60);
    EXPECT_EQ(node.Position().x, 2);  // the new world's tween phase runs the manager
    EXPECT_EQ(newCalls, 1);
    EXPECT_EQ(oldCalls, 0);
}
