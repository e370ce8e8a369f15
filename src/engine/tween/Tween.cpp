/*
 * Forwards each call to the tween core, which the handle refers to only weakly. Core() locks it
 * for the length of the call, so it cannot vanish midway; once it is gone, setters do nothing and
 * queries return false or 0. Setters return the handle itself for chaining.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {

Tween& Tween::SetEase(Ease ease) {
    if (auto c = Core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison turns negative and NaN delays into 0.
    if (auto c = Core()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto c = Core()) c->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Core()) {
        if (c->IsSequence()) {
            Log::Error("tween: sequences do not loop; SetLoops({}) ignored", loops);
        } else if (c->nested && loops < 0) {
            // An endless member would leave its sequence without an end.
            Log::Error("tween: a sequence member cannot loop forever; SetLoops(-1) ignored");
        } else {
            // Any negative count is stored as -1, and 0 becomes a single play.
            c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    if (auto c = Core()) c->target = std::move(target);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = Core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    // A core can still be referenced after it has ended; no callback is stored then.
    if (auto c = Core(); c && !c->Done()) c->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto c = Core()) c->Kill(complete);
}

bool Tween::IsActive() const {
    auto c = Core();
    return c && !c->Done();
}

bool Tween::IsPlaying() const {
    auto c = Core();
    return c && !c->Done() && c->Begun();
}

float Tween::Duration() const {
    auto c = Core();
    return c ? static_cast<float>(c->CycleDuration()) : 0.0f;
}

}  // namespace engine
