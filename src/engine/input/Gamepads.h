#pragma once
// The SDL game controller side of the pads: opens a pad when it is plugged in, closes it when it
// goes, and turns its buttons and axes into queued input (see Input), so the game reads a pad as
// it reads keys. A joystick SDL has no controller mapping for is ignored, with one log line.
// Main thread only.
#include <map>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class Gamepads {
public:
    Gamepads() = default;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    /// Starts SDL's game controller subsystem; pads already plugged in arrive as plug events.
    /// `inBackground`: take pad input while no window has focus (headless runs have none).
    /// False, with a logged warning, when SDL cannot start it.
    bool Start(bool inBackground);
    void Stop();
    bool Started() const { return started; }

    /// Handles one SDL event if it concerns a pad; false for every other event.
    bool Translate(const SDL_Event& event);

private:
    void Plugged(int deviceIndex);
    void Unplugged(int instanceId);
    void JoystickPlugged(int deviceIndex);

    bool started = false;
    std::map<int, _SDL_GameController*> open;  // SDL instance id -> the open pad
};

}  // namespace engine
