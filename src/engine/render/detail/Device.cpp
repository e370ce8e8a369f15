/*
 * Holds the current SDL renderer and a counter that SetDevice raises on each call, even for an
 * unchanged pointer.
 */
#include "engine/render/detail/Device.h"

namespace engine::detail {
namespace {
SDL_Renderer* device = nullptr;
unsigned generation = 1;
}  // namespace

SDL_Renderer* CurrentDevice() { return device; }
unsigned DeviceGeneration() { return generation; }
void SetDevice(SDL_Renderer* sdl) {
    device = sdl;
    ++generation;
}

}  // namespace engine::detail
