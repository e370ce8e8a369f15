#pragma once
// A press, move or release of one pointer, in the order it happened within the frame. The
// mouse (left button) and every finger are pointers; widgets and world objects consume these.
#include "engine/core/Math.h"

namespace engine {

/// Pointer id of the mouse; fingers use their finger ids (0 and up).
constexpr int MousePointerId = -1;

enum class PointerAction { Down, Move, Up };

struct PointerEvent {
    int pointerId = MousePointerId;
    PointerAction action = PointerAction::Down;
    /// Window pixels, origin top-left, y down.
    Vec2 position;
};

}  // namespace engine
