/*
 * Translates SDL's power state into PowerInfo; states not listed become Unknown with -1.
 */
#include "engine/platform/Power.h"

#include <SDL.h>

namespace engine {

PowerInfo Power::Read() {
    // SDL also gives -1 when it cannot tell the charge of a battery.
    int percent = -1;
    switch (SDL_GetPowerInfo(nullptr, &percent)) {
        case SDL_POWERSTATE_ON_BATTERY: return {PowerState::OnBattery, percent};
        case SDL_POWERSTATE_CHARGING: return {PowerState::Charging, percent};
        case SDL_POWERSTATE_CHARGED: return {PowerState::Charged, percent};
        case SDL_POWERSTATE_NO_BATTERY: return {PowerState::NoBattery, -1};
        default: return {};
    }
}

}  // namespace engine
