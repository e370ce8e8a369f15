#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// The usual overshoot of the back curves (about 10 %).
constexpr float BackOvershoot = 1.70158f;

}  // namespace

float EaseValue(Ease ease, float t) {
    // Pinning the ends keeps a finished tween exactly on its end value whatever the curve's rounding.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    constexpr float c1 = BackOvershoot;
    constexpr float c3 = BackOvershoot + 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace engine
