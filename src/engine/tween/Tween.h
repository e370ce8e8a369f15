#pragma once
// Handle to a running tween (or sequence). Cheap to copy and safe to keep: once the tween has
// completed or been killed the handle reads as inactive and every call on it does nothing.
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,  // every loop starts again from the start value
    Yoyo,     // odd loops run backwards
};

class Tween {
public:
    Tween() = default;

    /// Easing of the progress. Default Ease::OutQuad (sequences and shakes: Ease::Linear).
    Tween& SetEase(Ease ease);
    /// Seconds to wait before the tween starts, on its own clock. Start values are read when
    /// the delay has run out, not when the tween is made. Inside a sequence the delay moves the
    /// member later by that much.
    Tween& SetDelay(float seconds);
    /// true: runs on unscaled frame time, so it keeps going while Time::TimeScale() is 0 (what
    /// screens use). Default false: scaled time. Ignored for members of a sequence.
    Tween& SetUpdate(bool unscaled);
    /// Plays `loops` times (-1: forever) before completing. Plain tweens only.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Replaces the liveness/identity target (the kind helpers set their node already).
    Tween& SetTarget(TweenTarget target);
    /// Called after every step that changed the value (while the target is alive).
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once when the tween reaches its end, or on Kill(true). Never called when the
    /// tween is killed without completing or stopped by its target's destruction.
    Tween& OnComplete(std::function<void()> callback);

    /// Stops the tween. With `complete` it first jumps to its end values and runs OnComplete
    /// (unless its target is gone). Safe from inside any tween callback.
    void Kill(bool complete = false);
    /// Not yet completed, killed or stopped by a dead target.
    bool IsActive() const;
    /// Active and past its delay (its values are moving).
    bool IsPlaying() const;
    /// Seconds of one loop, without the delay; 0 for an inactive handle.
    float Duration() const;

    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core(core) {}
    /// The tween itself, or nullptr once it is gone. Engine internal.
    std::shared_ptr<detail::TweenCore> Core() const { return core.lock(); }

private:
    std::weak_ptr<detail::TweenCore> core;
};

}  // namespace engine
