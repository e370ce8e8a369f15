#pragma once
// The one place that turns a texture, a tint and a material into SDL draw calls. Sprites, world
// text and widgets all draw through it so they honour tint, alpha, mirroring, "_MainTex" offset
// and "_Grayscale" the same way.
#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Material;
class Texture;

struct TextureQuad {
    /// Source pixels of the texture (origin top-left).
    Rect source;
    /// Destination in window pixels (origin top-left, y down), before rotation.
    Rect dest;
    /// Clockwise degrees on screen, about `pivot`.
    float angle = 0;
    /// Rotation centre in window pixels.
    Vec2 pivot;
    bool flipX = false;
    bool flipY = false;
};

/// Draws `quad` tinted by `tint` (alpha included). With a material: "_MainTex" offset scrolls the
/// picture (wrapping inside `source`), "_Grayscale" blends a grey copy over it by its value,
/// "_Flash" lights it towards white by its value.
void DrawTexture(SDL_Renderer* sdl, Texture& texture, const TextureQuad& quad, Color tint,
                 const Material* material = nullptr);

}  // namespace engine
