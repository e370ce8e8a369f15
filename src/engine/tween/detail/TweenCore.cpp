/*
 * Turns elapsed time into a loop index and a position inside that loop, then has the subclass show
 * it. Advance feeds its clock into Goto or GotoEnd; both go through Place, which calls Begin once
 * before the first Render. Kill with complete takes the same path to the end state, and once done
 * is set Place shows nothing more.
 */
#include "engine/tween/detail/TweenCore.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine::detail {

double TweenCore::TotalDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return CycleDuration() * (loops < 1 ? 1 : loops);
}

void TweenCore::Advance(double dt) {
    if (done) return;
    clock += dt;
    if (clock < delay - Epsilon) return;
    const double t = clock - delay;
    if (t >= TotalDuration() - Epsilon) {
        GotoEnd();
        if (!done) Finish();
    } else {
        Goto(t < 0 ? 0 : t);
    }
}

bool TweenCore::CheckAlive() {
    if (done) return false;
    if (!target.Alive()) {
        done = true;
        return false;
    }
    return true;
}

void TweenCore::Goto(double t) {
    const double cycle = CycleDuration();
    int index = 0;
    if (cycle > 0) {
        index = static_cast<int>(std::floor(t / cycle));
        // With 3 loops of 2 seconds, t = 6 gives index 3, held at 2, so local is 2: the end of the
        // last loop, not the start of a fourth.
        if (loops >= 0 && index >= loops) index = loops - 1;
        if (index < 0) index = 0;
    }
    Place(index, cycle > 0 ? t - index * cycle : 0);
}

void TweenCore::GotoEnd() {
    const int last = loops < 0 ? loopIndex : (loops < 1 ? 0 : loops - 1);
    Place(last, CycleDuration());
}

void TweenCore::Place(int index, double local) {
    if (!CheckAlive()) return;
    if (!begun) {
        begun = true;
        Begin();
        if (!CheckAlive()) return;
    }
    loopIndex = index;
    const bool backward = loopType == LoopType::Yoyo && index % 2 == 1;
    Render(local, CycleDuration(), backward);
    if (onUpdate && CheckAlive()) onUpdate();
}

float TweenCore::Progress(double local, double cycle, bool backward) const {
    float linear = cycle > 0 ? static_cast<float>(local / cycle) : 1.0f;
    if (local >= cycle) linear = 1.0f;
    // Flipped before easing, so the way back retraces the same curve.
    if (backward) linear = 1.0f - linear;
    return EaseValue(ease, linear);
}

void TweenCore::Finish() {
    if (done) return;
    done = true;
    completing = false;
    // Emptied before the call, so the callback cannot run twice.
    if (auto callback = std::exchange(onComplete, nullptr)) callback();
}

bool TweenCore::Kill(bool complete) {
    if (done || completing) return false;
    if (!complete || !target.Alive()) {
        done = true;
        return true;
    }
    completing = true;  // a callback that kills it again meanwhile changes nothing
    GotoEnd();
    if (!target.Alive()) {
        done = true;
        completing = false;
        return true;
    }
    Finish();
    return true;
}

}  // namespace engine::detail
