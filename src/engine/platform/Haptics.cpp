/*
 * Starts SDL's haptic subsystem on first use, opens device 0 and plays the rumble on it. The
 * device stays in a function-local static, so later calls go straight to playing.
 */
#include "engine/platform/Haptics.h"

#include <SDL.h>

namespace engine {

Haptics::Result Haptics::Rumble(float strength, std::uint32_t milliseconds, std::string& error) {
    if (SDL_WasInit(SDL_INIT_HAPTIC) == 0 && SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        error = SDL_GetError();
        return Result::Failed;
    }
    static SDL_Haptic* device = nullptr;
    if (!device) {
        if (SDL_NumHaptics() <= 0) return Result::NoDevice;
        device = SDL_HapticOpen(0);
        // A device that cannot rumble is closed and forgotten, so the next call tries to open it
        // again.
        if (device && SDL_HapticRumbleInit(device) != 0) {
            SDL_HapticClose(device);
            device = nullptr;
        }
        if (!device) {
            error = SDL_GetError();
            return Result::Failed;
        }
    }
    if (SDL_HapticRumblePlay(device, strength, milliseconds) != 0) {
        error = SDL_GetError();
        return Result::Failed;
    }
    return Result::Played;
}

}  // namespace engine
