/*
 * Attaches one software joystick to SDL, keeps it open and writes button and axis states to it.
 * The methods share one static record, whose null joystick means that nothing is plugged in. Plug
 * has to succeed before Unplug, Press or Push can, and the last two also need the pad to be
 * mapped.
 */
#include "engine/input/VirtualPad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"

namespace engine {
namespace {

struct Pad {
    SDL_Joystick* joystick = nullptr;
    bool mapped = false;
};

Pad& Current() {
    static Pad pad;
    return pad;
}

bool Fail(std::string& error, std::string what) {
    error = std::move(what);
    return false;
}

// Device indices shift as devices come and go, while an instance id stays with its device, so the
// index is looked up when needed; -1 means the device is gone.
int DeviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

}  // namespace

bool VirtualPad::Plugged() { return Current().joystick != nullptr; }

bool VirtualPad::Plug(bool mapped, std::string& error) {
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return Fail(error, "gamepads are not started");
    if (Plugged()) return Fail(error, "a virtual pad is already plugged in");
    // The mapped pad has SDL's full controller axis and button counts, so controller codes serve
    // directly as its indices. The plain one has 2 axes and 4 buttons.
    const int index = mapped ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                         SDL_CONTROLLER_BUTTON_MAX, 0)
                             : SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_UNKNOWN, 2, 4, 0);
    if (index < 0) return Fail(error, std::string("virtual pad cannot plug in: ") + SDL_GetError());
    SDL_Joystick* joystick = SDL_JoystickOpen(index);
    if (!joystick) {
        // Takes back the attached device, which would otherwise stay in SDL's list with no handle
        // kept here.
        SDL_JoystickDetachVirtual(index);
        return Fail(error, std::string("virtual pad cannot open: ") + SDL_GetError());
    }
    Current() = {joystick, mapped};
    return true;
}

bool VirtualPad::Unplug(std::string& error) {
    Pad& pad = Current();
    if (!pad.joystick) return Fail(error, "no virtual pad is plugged in");
    // Read before the close, since the handle cannot be asked afterwards.
    const int index = DeviceIndexOf(SDL_JoystickInstanceID(pad.joystick));
    SDL_JoystickClose(pad.joystick);
    pad = {};
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    return true;
}

bool VirtualPad::Press(std::string_view button, bool down, std::string& error) {
    const Pad& pad = Current();
    if (!pad.joystick || !pad.mapped) return Fail(error, "no mapped virtual pad is plugged in");
    const int code = Input::PadButtonCode(button);
    if (code < 0) return Fail(error, "unknown pad button " + std::string(button));
    SDL_JoystickSetVirtualButton(pad.joystick, code, down ? SDL_PRESSED : SDL_RELEASED);
    return true;
}

bool VirtualPad::Push(std::string_view axis, float value, std::string& error) {
    const Pad& pad = Current();
    if (!pad.joystick || !pad.mapped) return Fail(error, "no mapped virtual pad is plugged in");
    const int code = Input::PadAxisCode(axis);
    if (code < 0) return Fail(error, "unknown pad axis " + std::string(axis));
    // NaN would pass through the clamp, and lround has no meaningful result for it.
    if (!std::isfinite(value)) return Fail(error, "axis value must be a number from -1 to 1");
    // Clamping first keeps the result within Sint16: 0.5 becomes 16384, and -3 becomes -32767.
    const auto raw = static_cast<Sint16>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    SDL_JoystickSetVirtualAxis(pad.joystick, code, raw);
    return true;
}

}  // namespace engine
