#pragma once
// The SDL renderer textures upload to. A new generation starts whenever a renderer opens or
// closes, so GPU copies made for an old renderer are never used or freed against a new one.
struct SDL_Renderer;

namespace engine::detail {

SDL_Renderer* CurrentDevice();
unsigned DeviceGeneration();
void SetDevice(SDL_Renderer* sdl);

}  // namespace engine::detail
