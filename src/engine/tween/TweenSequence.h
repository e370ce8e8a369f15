#pragma once
// A timeline of tweens and callbacks that runs as one tween. Members start when the sequence's
// clock reaches them, so each reads its start values then (a scale after a scale starts where
// the first ended). Build it completely before its first tween phase: a sequence that has
// started refuses new members.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class TweenSequence : public Tween {
public:
    TweenSequence() = default;
    explicit TweenSequence(const Tween& handle) : Tween(handle) {}

    /// Puts `tween` after everything added so far. The tween must be fresh: not started, not
    /// in another sequence, and not looping forever. It stops running on its own.
    TweenSequence& Append(const Tween& tween);
    /// Runs `tween` in parallel with the last thing added (same start time).
    TweenSequence& Join(const Tween& tween);
    /// Puts `tween` at `atTime` seconds from the sequence's start.
    TweenSequence& Insert(float atTime, const Tween& tween);
    /// Extends the sequence by `seconds` of nothing.
    TweenSequence& AppendInterval(float seconds);
    /// Calls `callback` when the sequence reaches its current end.
    TweenSequence& AppendCallback(std::function<void()> callback);
    /// Calls `callback` at `atTime` seconds from the sequence's start.
    TweenSequence& InsertCallback(float atTime, std::function<void()> callback);

    // The common controls, returning the sequence so building can go on in one chain.
    TweenSequence& SetEase(Ease ease) {
        Tween::SetEase(ease);
        return *this;
    }
    TweenSequence& SetDelay(float seconds) {
        Tween::SetDelay(seconds);
        return *this;
    }
    TweenSequence& SetUpdate(bool unscaled) {
        Tween::SetUpdate(unscaled);
        return *this;
    }
    TweenSequence& SetTarget(TweenTarget target) {
        Tween::SetTarget(std::move(target));
        return *this;
    }
    TweenSequence& OnUpdate(std::function<void()> cb) {
        Tween::OnUpdate(std::move(cb));
        return *this;
    }
    TweenSequence& OnComplete(std::function<void()> cb) {
        Tween::OnComplete(std::move(cb));
        return *this;
    }
    /// Sequences do not loop.
    TweenSequence& SetLoops(int, LoopType = LoopType::Restart) = delete;
};

}  // namespace engine
