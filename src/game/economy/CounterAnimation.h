#pragma once
// The count-up both currency counters play: the label pops from half size with out-back while
// the number counts from what is shown to the new value, 0.5 s, on unscaled time.
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace CounterAnimation {

inline constexpr float Seconds = 0.5f;
inline constexpr float StartScale = 0.5f;

/// Stops the owner's running count (the shown number stays where it got to), then counts
/// `shown` up or down to `target`: every step and the end store the value in `shown` and
/// `write` it. `owner` must outlive `shown`; its destruction stops the count.
void Play(engine::Component& owner, engine::Text& label, int& shown, int target, std::function<void(int)> write);

}  // namespace CounterAnimation
