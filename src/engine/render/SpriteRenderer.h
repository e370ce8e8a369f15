#pragma once
// Draws a sprite at its node: tint and alpha, mirroring about the pivot, an optional drawn size
// (bars and stretched panels), and a material ("_MainTex" offset, "_Grayscale").
#include <memory>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws `sprite` as a SpriteRenderer with these settings draws it on a node placed at `world`:
/// `size` world units before the matrix, mirrored about the pivot by the flips, tinted, through
/// `material` (may be null). For a renderer that draws several sprites of its own.
void DrawSprite(SDL_Renderer* sdl, const CameraView& view, const Sprite& sprite, const Mat34& world, Vec2 size,
                bool flipX, bool flipY, Color color, const Material* material);

class SpriteRenderer : public Renderable {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    /// nullptr draws nothing.
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// Sets only the alpha of the tint (fades).
    void SetAlpha(float a) { color.a = a; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    /// Drawn size in world units before the node's scale; empty: the sprite's own size.
    std::optional<Vec2> Size() const { return size; }
    void SetSize(std::optional<Vec2> value) { size = value; }
    /// Bars: keeps the height (own or set) and draws the sprite `width` world units wide,
    /// growing away from the pivot.
    void SetDrawWidth(float width);

    /// The material as assigned (possibly shared with others); may be null.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) {
        material = std::move(value);
        ownMaterial = false;
    }
    /// This renderer's own copy, made from the shared one (or a default) on first call; later
    /// changes touch this renderer only.
    Material& MaterialInstance();

    /// Corners of the drawn quad in world space (mirroring included), counter-clockwise.
    /// False when there is no sprite.
    bool WorldCorners(Vec2 (&corners)[4]) const;

    void Draw(SDL_Renderer* sdl, const CameraView& view) override;

private:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::optional<Vec2> size;
    std::shared_ptr<Material> material;
    bool ownMaterial = false;
};

}  // namespace engine
