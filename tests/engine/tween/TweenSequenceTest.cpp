/*
 * Builds tween sequences, steps the clock by whole frames of 1/60 s and checks values and callback
 * order at chosen moments. A sequence is a timeline: appended members follow one another, joined
 * ones share a start and inserted ones sit at a given time. The later tests cover how a sequence
 * ends: by running out, by a kill, or because its target node is destroyed. Exact comparisons are
 * kept for end values, while halfway values get a tolerance.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// The tween reads and writes the caller's float through captured references, so that float must
// outlive the tween. Linear easing makes the expected value plain arithmetic: 0.05 s into a 0.2 s
// run from 0 to 1 gives 0.25.
Tween Counter(float& value, float end, float duration) {
    return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}

}  // namespace

TEST_F(TweenTest, SequenceRunsAppendJoinInsertAndCallbacksInTimeOrder) {
    std::vector<std::string> journal;
    // Each call returns a callback with its own copy of the label, while all of them share the one
    // journal.
    auto note = [&journal](std::string what) { return [&journal, what] { journal.push_back(what); }; };
    float a = 0, b = 0, c = 0;
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Counter(a, 1, 0.2f).OnComplete(note("a")))
        .Join(Counter(b, 1, 0.1f).OnComplete(note("b")))
        .AppendCallback(note("after a"))
        .AppendInterval(0.1f)
        .AppendCallback(note("end"))
        .InsertCallback(0.05f, note("early"))
        .Insert(0.15f, Counter(c, 1, 0.1f).OnComplete(note("c")))
        .OnComplete(note("sequence"));
    // Member a ends at 0.2 and the interval adds 0.1. Member c ends at 0.15 + 0.1 = 0.25, inside
    // that span, so inserting it does not lengthen the sequence.
    EXPECT_NEAR(seq.Duration(), 0.3f, 1e-6f);
    Frames(3);  // 0.05 s
    EXPECT_EQ(journal, (std::vector<std::string>{"early"}));
    EXPECT_NEAR(a, 0.25f, 1e-3f);
    EXPECT_NEAR(b, 0.5f, 1e-3f);  // joined: runs beside a
    EXPECT_EQ(c, 0);
    Frames(9);  // 0.2 s
    // c started at 0.15, so at 0.2 it is 0.05 s into its 0.1 s run.
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    Frames(6);  // 0.3 s
    // At 0.2 both "a" and "after a" fall due, and the member's own completion comes first. The
    // same holds at 0.3, where "end" precedes the sequence's completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"early", "b", "a", "after a", "c", "end", "sequence"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, SequenceMembersReadTheirStartWhenReached) {
    // The capture: grow to 1.1 times, start a shake that runs on its own, shrink to nothing.
    auto& fish = MakeNode();
    auto& camera = MakeNode({0, 0, -10});
    fish.SetLocalScale({2, 2, 1});
    int shakes = 0;
    bool done = false;
    Tweens::Sequence()
        .Append(Tweens::Scale(fish, fish.LocalScale() * 1.1f, 0.1f))
        .AppendCallback([&] {
            // The shake is started here and not appended, so it does not delay the shrink that
            // follows.
            ++shakes;
            Tweens::ShakePosition(camera, {.duration = 0.2f, .strength = 0.3f, .vibrato = 2, .randomness = 15});
        })
        .Append(Tweens::Scale(fish, 0.0f, 0.3f).SetEase(Ease::Linear))
        .OnComplete([&] { done = true; });
    Frames(6);  // 0.1 s: grown
    ExpectNear(fish.LocalScale(), {2.2f, 2.2f, 1.1f}, Near);
    Frames(9);  // 0.25 s: halfway down from the grown size, not from 2
    ExpectNear(fish.LocalScale(), {1.1f, 1.1f, 0.55f}, 1e-3f);
    EXPECT_FALSE(done);
    Frames(9);  // 0.4 s
    EXPECT_TRUE(done);
    EXPECT_EQ(shakes, 1);
    EXPECT_EQ(fish.LocalScale(), (Vec3{0, 0, 0}));
    // The shake began at 0.1 s and lasts 0.2 s, so by 0.6 s it is over and must have put the
    // camera back exactly.
    Frames(12);
    EXPECT_EQ(camera.LocalPosition(), (Vec3{0, 0, -10}));
}

TEST_F(TweenTest, SequenceDelayAndUnscaledClock) {
    float v = 0;
    bool done = false;
    // With scaled time standing still, only a sequence set to the unscaled clock can advance.
    Time::SetTimeScale(0);
    Tweens::Sequence().Append(Counter(v, 1, 0.2f)).SetDelay(0.1f).SetUpdate(true).OnComplete([&] { done = true; });
    Frames(5);
    EXPECT_EQ(v, 0);
    // 12 frames are 0.2 s; less the 0.1 s delay, that is half of the 0.2 s run.
    Frames(7);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Frames(6);
    EXPECT_TRUE(done);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenTest, SequenceKillWithAndWithoutCompletion) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> journal;
    TweenSequence finished = Tweens::Sequence();
    finished.Append(Counter(a, 1, 0.5f))
        .AppendCallback([&] { journal.push_back("middle"); })
        .Append(Counter(b, 1, 0.5f))
        .OnComplete([&] { journal.push_back("finished"); });
    TweenSequence stopped = Tweens::Sequence();
    stopped.Append(Counter(c, 1, 0.5f)).Append(Counter(d, 1, 0.5f)).OnComplete([&] { journal.push_back("stopped"); });
    // 0.25 s: a and c are halfway, b and d have not begun.
    Frames(15);
    // Completing runs everything still ahead, including the callback between the members, before
    // the sequence's own completion. The plain kill below leaves c where it stands and calls
    // nothing.
    finished.Kill(true);
    stopped.Kill();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"middle", "finished"}));
    const float cAt = c;
    Frames(60);
    EXPECT_EQ(c, cAt);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TweenTest, SequenceTargetDestroyedStopsIt) {
    auto& owner = MakeNode();
    auto& other = MakeNode();
    bool called = false;
    // The sequence belongs to owner, yet its member moves other. Destroying owner must therefore
    // halt a tween whose own node is still alive.
    Tweens::Sequence(owner).Append(Tweens::MoveX(other, 5, 0.5f)).AppendCallback([&] { called = true; });
    Frames(10);
    world.Destroy(owner);
    Frames(60);
    EXPECT_FALSE(called);
    EXPECT_LT(other.Position().x, 5);
}

TEST_F(TweenTest, MemberWhoseNodeIsDestroyedIsSkippedAndTheRestGoesOn) {
    auto& doomed = MakeNode();
    auto& survivor = MakeNode();
    bool done = false;
    Tweens::Sequence().Append(Tweens::MoveX(doomed, 5, 0.5f)).Join(Tweens::MoveX(survivor, 5, 0.5f)).OnComplete([&] {
        done = true;
    });
    // About 0.17 s into the 0.5 s move. The 30 frames after the destruction bring the total to
    // 0.67 s, enough for the survivor to finish.
    Frames(10);
    world.Destroy(doomed);
    Frames(30);
    EXPECT_EQ(survivor.Position().x, 5);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, StartedSequenceRefusesNewMembersWhichRunOnTheirOwn) {
    auto& node = MakeNode();
    float v = 0;
    TweenSequence seq = Tweens::Sequence();
    seq.Append(Counter(v, 1, 0.5f));
    // One frame is enough to count as started; from here on the sequence takes no members.
    Frames(1);
    Tween late = Tweens::MoveX(node, 3, 0.2f);
    seq.Append(late);
    EXPECT_NEAR(seq.Duration(), 0.5f, 1e-6f);
    Frames(12);
    EXPECT_EQ(node.Position().x, 3);
    // Nor can one tween sit in two sequences.
    Tween shared = Tweens::MoveX(node, 0, 0.2f);
    TweenSequence first = Tweens::Sequence();
    TweenSequence second = Tweens::Sequence();
    first.Append(shared);
    second.Append(shared);
    EXPECT_NEAR(first.Duration(), 0.2f, 1e-6f);
    EXPECT_EQ(second.Duration(), 0);
}

TEST_F(TweenTest, KillByTargetStopsSequencesOfThatTarget) {
    auto& panel = MakeNode();
    float v = 0;
    bool done = false;
    Tweens::Sequence(panel).Append(Counter(v, 1, 0.5f)).OnComplete([&] { done = true; });
    Frames(5);
    // The result counts the sequence once and not its member. Passing true completes it, so v
    // jumps to its end.
    EXPECT_EQ(Tweens::Kill(panel, true), 1);
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(done);
}
