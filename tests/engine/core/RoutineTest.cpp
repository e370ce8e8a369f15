/*
 * Drives coroutines hosted by a component and checks at which frame each kind of wait resumes and
 * what ends a routine early. StartCoroutine runs the body up to its first wait inside the call,
 * and Frames then moves it on. The journals and counters are passed to the routines by reference,
 * so they have to outlive every resume.
 */
#include "WorldFixture.h"

#include "engine/core/Time.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

struct Host : Component {};

Routine Waits(Journal& j) {
    j.push_back("begin");
    co_await WaitForSeconds{0.5f};
    j.push_back("scaled");
    co_await WaitForSecondsRealtime{0.5f};
    j.push_back("unscaled");
    co_await NextFrame{};
    j.push_back("frame");
    co_await WaitForEndOfFrame{};
    j.push_back("end-of-frame");
}

}  // namespace

TEST_F(WorldTest, RoutineRunsToFirstWaitAtOnceThenFollowsItsWaits) {
    Journal j;
    auto& host = world.CreateNode("h").AddComponent<Host>();
    host.StartCoroutine(Waits(j));
    EXPECT_EQ(j, (Journal{"begin"}));
    // 30 frames make half a second, so after 29 the wait is still just short.
    Frames(29);
    EXPECT_EQ(j.size(), 1u);
    Frames(1);  // 0.5 s of game time
    EXPECT_EQ(j.back(), "scaled");
    Frames(30);
    EXPECT_EQ(j.back(), "unscaled");
    Frames(1);
    EXPECT_EQ(j.back(), "end-of-frame");  // next frame, then the end of that same frame
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(WorldTest, ScaledWaitStopsWithTimeScaleButRealtimeDoesNot) {
    Journal scaled, real;
    auto& host = world.CreateNode("h").AddComponent<Host>();
    // The lambda captures nothing because the closure is a temporary that is gone before the
    // routine resumes; parameters are kept in the coroutine's own frame.
    host.StartCoroutine([](Journal& j) -> Routine {
        co_await WaitForSeconds{0.2f};
        j.push_back("s");
    }(scaled));
    host.StartCoroutine([](Journal& j) -> Routine {
        co_await WaitForSecondsRealtime{0.2f};
        j.push_back("r");
    }(real));
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real.size(), 1u);
    Time::SetTimeScale(1);
    // 0.2 s takes 12 frames; the thirteenth leaves room for rounding. The 30 frames at scale zero
    // added nothing to this wait.
    Frames(13);
    EXPECT_EQ(scaled.size(), 1u);
}

TEST_F(WorldTest, RoutinesEndWithStopDeactivationAndDestroy) {
    int ticks = 0;
    auto counter = [](int& t) -> Routine {
        for (;;) {
            ++t;
            co_await NextFrame{};
        }
    };
    auto& host = world.CreateNode("h").AddComponent<Host>();
    RoutineId id = host.StartCoroutine(counter(ticks));
    Frames(3);
    // One tick came from the start itself and three from the frames.
    EXPECT_EQ(ticks, 4);
    host.StopCoroutine(id);
    Frames(3);
    EXPECT_EQ(ticks, 4);

    host.StartCoroutine(counter(ticks));
    host.GetNode().SetActive(false);
    Frames(2);
    // Only the tick made at the start was added; deactivating the node ended the routine before
    // its next frame.
    EXPECT_EQ(ticks, 5);

    host.GetNode().SetActive(true);
    host.StartCoroutine(counter(ticks));
    world.Destroy(host.GetNode());
    Frames(2);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(WorldTest, RoutineMayStopItselfAndStartAnother) {
    Journal j;
    auto& host = world.CreateNode("h").AddComponent<Host>();
    auto inner = [](Journal& jj) -> Routine {
        jj.push_back("inner");
        co_return;
    };
    auto outer = [&](Journal& jj) -> Routine {
        co_await NextFrame{};
        host.StartCoroutine(inner(jj));
        // Stopping does not cut the running body short: it carries on to its next wait and is
        // never resumed from there. The inner routine has already finished inside StartCoroutine,
        // so its entry stays.
        host.StopAllCoroutines();  // includes this very routine
        co_await NextFrame{};
        jj.push_back("never");
    };
    host.StartCoroutine(outer(j));
    Frames(3);
    EXPECT_EQ(j, (Journal{"inner"}));
}

TEST_F(WorldTest, WaitUntilResumesWhenConditionHolds) {
    bool flag = false, done = false;
    auto& host = world.CreateNode("h").AddComponent<Host>();
    host.StartCoroutine([](bool& f, bool& d) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    }(flag, done));
    Frames(5);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}
