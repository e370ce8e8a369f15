#pragma once
// Per-frame input state: mouse, touches and keyboard, read by game code during the frame.
//
// Every event, from the window or injected by the headless driver and tests, goes through the
// same queue and takes effect at the next Input phase of the frame (see InputSystem), so the two
// are indistinguishable to the game. Positions are window pixels: origin top-left, x right,
// y down. Only the main thread may call these.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    // Mouse. Buttons: 0 left, 1 right, 2 middle. The first finger down also acts as the left
    // button and moves the mouse position, so mouse-style code works with touch.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MousePosition();
    /// Wheel notches this frame; positive scrolls up (content moves down).
    static float MouseWheel();

    // Touch. Touches that ended this frame are still listed, with phase Ended.
    static int TouchCount();
    /// `index` in [0, TouchCount()); the order is the order the fingers went down.
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& Touches();

    /// Keys by SDL key name, case-insensitive ("Escape", "Space", "A", "Left"). Unknown names read false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);

    /// Pointer presses, moves and releases of this frame in the order they happened.
    static const std::vector<PointerEvent>& PointerEvents();
    /// Where a pointer is now: the mouse always; a finger while it is listed in Touches().
    static std::optional<Vec2> PointerPosition(int pointerId);
    /// Whether a pointer is held down (the mouse's left button, or a finger not yet ended).
    static bool PointerHeld(int pointerId);

    // Queueing. The window's event pump and the headless driver both use these.
    /// `pointerId` MousePointerId for the mouse's left button, 0 and up for fingers. A press of a
    /// pointer already down, or a move/release of one that is up, is dropped.
    static void QueuePointer(PointerAction action, int pointerId, Vec2 pixels);
    /// False (and nothing queued) when SDL knows no key of that name.
    static bool QueueKey(std::string_view sdlKeyName, bool down);
    static void QueueKeyCode(int sdlKeycode, bool down);
    /// Right (1) and middle (2) buttons; the left button is the mouse pointer.
    static void QueueMouseButton(int button, bool down);
    static void QueueWheel(float notches);

    /// Engine only: ends last frame's edges and applies everything queued since, in order.
    static void ApplyQueued();
    /// Engine only: forgets all state and the queue (a new InputSystem starts clean).
    static void Reset();
};

}  // namespace engine
