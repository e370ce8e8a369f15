#pragma once
// One camera's mapping from world units to window pixels for the frame being drawn.
#include "engine/core/Math.h"

namespace engine {

struct CameraView {
    /// World point at the centre of the viewport.
    Vec2 center;
    /// Window pixels per world unit.
    float scale = 1;
    /// The camera's viewport in window pixels (origin top-left, y down).
    Rect viewport;

    Vec2 ToScreen(Vec2 world) const {
        return {viewport.x + viewport.w * 0.5f + (world.x - center.x) * scale,
                viewport.y + viewport.h * 0.5f - (world.y - center.y) * scale};
    }
    Vec2 ToWorld(Vec2 screen) const {
        return {center.x + (screen.x - viewport.x - viewport.w * 0.5f) / scale,
                center.y - (screen.y - viewport.y - viewport.h * 0.5f) / scale};
    }
};

}  // namespace engine
