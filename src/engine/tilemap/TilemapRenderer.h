#pragma once
// Draws the Tilemap on its node: each tile's sprite at its natural size, centred on its cell,
// turned, scaled and mirrored by the cell's transform matrix, and tinted by the cell colour
// times the renderer's colour.
#include "engine/core/Math.h"
#include "engine/render/Renderable.h"

namespace engine {

class TilemapRenderer : public Renderable {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

    void Draw(SDL_Renderer* sdl, const CameraView& view) override;

private:
    Color color = Color::White();
};

}  // namespace engine
