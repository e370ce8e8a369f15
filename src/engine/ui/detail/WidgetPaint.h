#pragma once
// Drawing helpers shared by the widget graphics: pieces of a widget's own rectangle turned into
// window-pixel quads and polygons.
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;

namespace engine {

class Material;
class Texture;
struct WidgetPlacement;

namespace detail {

/// Draws `source` (texture pixels, origin top-left) of `texture` onto the own-space rectangle
/// `local` of the widget, through the material's offset and grey blend.
void PaintTexture(SDL_Renderer* sdl, const WidgetPlacement& at, Rect local, Texture& texture, Rect source, Color tint,
                  const Material* material);

/// A convex polygon in the widget's own space; `uv` are fractions of the texture (origin
/// top-left) per point, ignored without a texture. Without a texture it is a flat colour.
void PaintPolygon(SDL_Renderer* sdl, const WidgetPlacement& at, const std::vector<Vec2>& local,
                  const std::vector<Vec2>& uv, Texture* texture, Color tint, const Material* material);

}  // namespace detail
}  // namespace engine
