#pragma once
// Per-frame input state: mouse, touches, keyboard and gamepads, read by game code during the frame.
//
// Every event, from the window or injected by the headless driver and tests, goes through the
// same queue and takes effect at the next Input phase of the frame (see InputSystem), so the two
// are indistinguishable to the game. Positions are window pixels: origin top-left, x right,
// y down. Only the main thread may call these.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/Touch.h"

namespace engine {

/// One input event as it waits in the queue and as the frame applies it.
struct QueuedInput {
    enum class Kind { Pointer, MouseButton, Key, Wheel, PadButton, PadAxis, PadDevice } kind = Kind::Pointer;
    PointerEvent pointer;  ///< Pointer
    /// MouseButton: 1 right, 2 middle; Key: SDL keycode; PadButton, PadAxis: SDL's controller code
    int code = 0;
    bool down = false;  ///< MouseButton, Key, PadButton; PadDevice: connected
    float wheel = 0;    ///< Wheel: notches; PadAxis: -1..1 (triggers 0..1)
    int device = 0;     ///< PadButton, PadAxis, PadDevice: the pad's SDL instance id
};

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

    // Gamepads, by SDL's game controller names: buttons "a", "b", "x", "y", "back", "start",
    // "leftshoulder", "dpleft", …; axes "leftx", "lefty" (down is positive), "rightx", "righty",
    // "lefttrigger", "righttrigger". Several pads act as one: a button is held while any pad
    // holds it, an axis reads the pad pushed furthest. Unknown names read false or 0.
    static bool GetPadButton(std::string_view name);
    static bool GetPadButtonDown(std::string_view name);
    static bool GetPadButtonUp(std::string_view name);
    /// -1..1 for sticks, 0..1 for triggers; no dead zone is applied.
    static float GetPadAxis(std::string_view name);
    /// Pads connected (and mapped) now.
    static int PadCount();
    /// SDL's controller code of a button or axis name, -1 when unknown; and the name of a code.
    static int PadButtonCode(std::string_view name);
    static int PadAxisCode(std::string_view name);
    static std::string PadButtonName(int code);
    static std::string PadAxisName(int code);

    /// SDL's keycode for a key name, 0 when unknown; and the name of a keycode.
    static int KeyCode(std::string_view sdlKeyName);
    static std::string KeyName(int sdlKeycode);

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
    /// A pad connected or gone; a pad that goes lets go of its buttons and axes.
    static void QueuePadDevice(int device, bool connected);
    static void QueuePadButton(int device, int code, bool down);
    static void QueuePadAxis(int device, int code, float value);
    /// Any event as it stands (a recorded session's replay).
    static void Queue(const QueuedInput& input);

    /// Called with every event the frame applies, in order, before it takes effect; an empty
    /// function stops it. For recording sessions.
    static void SetObserver(std::function<void(const QueuedInput&)> observer);

    /// Engine only: ends last frame's edges and applies everything queued since, in order.
    static void ApplyQueued();
    /// Engine only: forgets all state and the queue (a new InputSystem starts clean).
    static void Reset();
};

}  // namespace engine
