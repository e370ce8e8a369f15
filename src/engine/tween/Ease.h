#pragma once
// Easing curves for tweens: map linear progress t in [0, 1] to eased progress.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InBack,   // pulls back below 0 first, then moves on
    OutBack,  // overshoots above 1, then settles
};

/// Eased progress of `t` (clamped to [0, 1]). Exact at the ends: 0 -> 0 and 1 -> 1; the back
/// curves leave [0, 1] in between.
float EaseValue(Ease ease, float t);

}  // namespace engine
