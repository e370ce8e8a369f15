#pragma once
// Turns the window's and the pads' SDL events into queued input (see Input) and the window's close
// into a quit.
#include <cstdint>
#include <map>

#include "engine/input/Gamepads.h"

union SDL_Event;

namespace engine {

class SdlEventPump {
public:
    /// Drains SDL's event queue when SDL's event subsystem is running; does nothing otherwise.
    void Poll();
    /// Queues the input that one SDL event stands for.
    void Translate(const SDL_Event& event);

    Gamepads pads;

private:
    int FingerFor(std::int64_t sdlFinger);

    std::map<std::int64_t, int> fingers;  // SDL finger id -> the small id the game sees
};

}  // namespace engine
