#pragma once
// One finger on the screen, as the input state reports it for the current frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    /// Small id, stable while the finger stays down: the lowest id free when it touched.
    int fingerId = 0;
    /// Window pixels, origin top-left, y down.
    Vec2 position;
    /// Movement since the previous frame, window pixels.
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
