/*
 * Reads a start value through the getter in Begin, then on each Render passes a value between
 * start and end to the setter. Begin has to come first, or the tween runs from a default T. A
 * derived class may adjust end in its own Begin, once start is known.
 */
#pragma once
// Engine internal: a tween of one interpolating value through a getter and a setter.
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

// The match is exact, so int and double are refused too.
template <typename T>
concept Tweenable =
    std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

// k is not clamped here: from 0 to 10, a k of 1.1 gives 11, which lets an ease overshoot.
inline float Interpolate(float a, float b, float k) { return a + (b - a) * k; }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }
inline Vec3 Interpolate(Vec3 a, Vec3 b, float k) { return a + (b - a) * k; }
inline Color Interpolate(Color a, Color b, float k) { return Color::Lerp(a, b, k); }

template <typename T>
class PropertyTween : public TweenCore {
public:
    // Negative and NaN durations become 0.
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : getter(std::move(getter)), setter(std::move(setter)), end(end), duration(duration > 0 ? duration : 0) {}

    double CycleDuration() const override { return duration; }

protected:
    void Begin() override {
        if (getter) start = getter();
    }
    // The exact end is written only for forward cycles; a backward one leaves its last value to
    // Progress.
    void Render(double local, double cycle, bool backward) override {
        if (!setter) return;
        // The end value exactly, not start + (end - start) * 1 with its rounding.
        if (local >= cycle && !backward) {
            setter(end);
            return;
        }
        setter(Interpolate(start, end, Progress(local, cycle, backward)));
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    // Not const, because RotateTween rewrites it in Begin.
    T end{};
    double duration;
};

}  // namespace engine::detail
