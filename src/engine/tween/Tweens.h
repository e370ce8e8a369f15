#pragma once
// Tween factory and manager facade. Every tween runs in the world's tween phase (after
// LateUpdate, before render), on the main thread; its callbacks run there too. A tween made
// during a frame before that phase already advances in it; one made during the phase (from a
// callback) starts with the next frame. The manager belongs to the world and is dropped, tweens
// and all, when that world is destroyed.
//
// Typical use:
//   Tweens::Scale(anim, {1, 1, 1}, 0.2f).SetEase(Ease::OutBack).SetUpdate(true)
//       .OnComplete([this] { waiting = false; });
//
// Types of other modules (image alpha, fill amount, camera size) are tweened through To, with
// the owning component as target so a destroyed widget stops its tweens:
//   Tweens::To<float>([img] { return img->Color().a; },
//                     [img](float a) { auto c = img->Color(); c.a = a; img->SetColor(c); },
//                     1.0f, 0.4f, RefTo(*img)).SetEase(Ease::Linear);
// The getter and setter may hold raw pointers to the target: they are called only while the
// target reads as alive. Callbacks that reach other objects must be given a target (SetTarget)
// whose life covers them.
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/detail/PropertyTween.h"

namespace engine {

class Node;

/// Which coordinates a node tween works in.
enum class Space { World, Local };

enum class RotateMode {
    Fast,           // each angle takes the shortest way (at most half a turn)
    FastBeyond360,  // straight from the start angles to the given ones, full turns included
};

/// Position shake: the node jumps between random offsets and returns to where it started.
struct ShakeSettings {
    float duration = 1;     // seconds
    float strength = 1;     // largest offset, world units
    int vibrato = 10;       // offsets per second
    float randomness = 90;  // degrees each new direction may turn away from the reverse of the last, 0..180
    bool fadeOut = true;    // offsets shrink towards the end
};

class Tweens {
public:
    /// Node position to `end` (world or local coordinates) in `duration` seconds.
    static Tween Move(Node& node, Vec3 end, float duration, Space space = Space::World);
    /// Only x (resp. y) of the position; the other coordinates stay free for others to change.
    static Tween MoveX(Node& node, float end, float duration, Space space = Space::World);
    static Tween MoveY(Node& node, float end, float duration, Space space = Space::World);
    /// Along a Catmull-Rom curve through `points`, at even speed, ending exactly on the last
    /// point. When the node is not at the first point when the tween starts, its position
    /// becomes the curve's first point.
    static Tween Path(Node& node, std::vector<Vec3> points, float duration, Space space = Space::World);
    /// Euler angles in degrees to `end`.
    static Tween Rotate(Node& node, Vec3 end, float duration, RotateMode mode = RotateMode::Fast,
                        Space space = Space::World);
    /// Local scale.
    static Tween Scale(Node& node, Vec3 end, float duration);
    /// Uniform local scale (end, end, end).
    static Tween Scale(Node& node, float end, float duration);
    /// Shakes the local position and puts it back exactly at the end. Linear unless SetEase.
    static Tween ShakePosition(Node& node, const ShakeSettings& settings);

    /// Any value that interpolates (float, Vec2, Vec3, Color) from getter() to `end`.
    template <typename T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(T)>> setter, T end, float duration,
                    TweenTarget target = {}) {
        static_assert(detail::Tweenable<T>,
                      "Tweens::To interpolates float, Vec2, Vec3 and Color; use ToInt for counts");
        return Register(std::make_shared<detail::PropertyTween<T>>(std::move(getter), std::move(setter), end, duration),
                        duration, std::move(target));
    }
    /// A whole-number count: the setter gets the value rounded to the nearest integer (halves
    /// to even) on every step, and exactly `end` at the end.
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration,
                       TweenTarget target = {});

    /// Calls `callback` once after `seconds`. Unscaled by default, like the screens need.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool unscaled = true,
                             TweenTarget target = {});
    /// An empty sequence to fill with Append/Join/Insert; it starts at the next tween phase.
    static TweenSequence Sequence(TweenTarget target = {});

    /// Stops every running tween and sequence of `target` (members inside sequences are left to
    /// their sequence). With `complete` each first jumps to its end and runs OnComplete.
    /// Returns how many were stopped. Safe from inside tween callbacks.
    static int Kill(const TweenTarget& target, bool complete = false);
    /// Tweens and sequences running (or waiting for their delay) in the current world.
    static int ActiveCount();

private:
    static Tween Register(std::shared_ptr<detail::TweenCore> tween, float duration, TweenTarget target);
};

}  // namespace engine
