/*
 * Keeps the set of open SDL game controllers and feeds what they do into the Input queue.
 * Translate takes SDL events one at a time and sends plug and unplug events to the methods that
 * change the open map; button and axis events are queued only for pads in that map. Start brings
 * up the SDL subsystem the rest relies on, and Stop reports each open pad as gone before shutting
 * it down.
 */
#include "engine/input/Gamepads.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {

Gamepads::~Gamepads() { Stop(); }

bool Gamepads::Start(bool inBackground) {
    // A second call changes nothing, not even the background hint.
    if (started) return true;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, inBackground ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("gamepads unavailable: {}", SDL_GetError());
        return false;
    }
    started = true;
    return true;
}

void Gamepads::Stop() {
    if (!started) return;
    for (auto& [id, pad] : open) {
        // Without this, buttons held on the pad would stay held in Input after the pad is closed.
        Input::QueuePadDevice(id, false);
        SDL_GameControllerClose(pad);
    }
    open.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

void Gamepads::Plugged(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("gamepad {} cannot open: {}", deviceIndex, SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (open.count(id)) {  // SDL repeats the plug of pads present at start
        // Opening a pad that is already open raises SDL's reference count, so this close only
        // balances it and the pad in the map stays usable.
        SDL_GameControllerClose(pad);
        return;
    }
    open[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Info("gamepad connected: {}", name ? name : "unnamed");
    Input::QueuePadDevice(id, true);
}

void Gamepads::Unplugged(int instanceId) {
    const auto it = open.find(instanceId);
    if (it == open.end()) return;
    // The name has to be read before the close, which may free the controller.
    Log::Info("gamepad disconnected: {}",
              SDL_GameControllerName(it->second) ? SDL_GameControllerName(it->second) : "unnamed");
    SDL_GameControllerClose(it->second);
    open.erase(it);
    Input::QueuePadDevice(instanceId, false);
}

void Gamepads::JoystickPlugged(int deviceIndex) {
    if (SDL_IsGameController(deviceIndex)) return;  // arrives as a controller too
    const char* name = SDL_JoystickNameForIndex(deviceIndex);
    char guid[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(deviceIndex), guid, sizeof guid);
    Log::Warning("gamepad ignored: no controller mapping for \"{}\" ({})", name ? name : "unnamed", guid);
}

bool Gamepads::Translate(const SDL_Event& e) {
    switch (e.type) {
        // SDL gives a device index when a pad is added but an instance id when it is removed.
        case SDL_CONTROLLERDEVICEADDED: Plugged(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Unplugged(e.cdevice.which); return true;
        case SDL_JOYDEVICEADDED: JoystickPlugged(e.jdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (open.count(e.cbutton.which))
                Input::QueuePadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        // Raw values run from -32768 to 32767; -32768 / 32767 falls just below -1 and is clamped
        // to -1.
        case SDL_CONTROLLERAXISMOTION:
            if (open.count(e.caxis.which))
                Input::QueuePadAxis(e.caxis.which, e.caxis.axis,
                                    std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f));
            return true;
        default: return false;
    }
}

}  // namespace engine
