#pragma once
// A rectangle of a texture with a pivot and a world scale.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    /// Pixels of the texture, origin at its top-left.
    Rect rect;
    /// Fraction of the rect, from its bottom-left (y up, like the world); (0.5, 0.5) is the centre.
    Vec2 pivot{0.5f, 0.5f};
    /// Texture pixels per world unit.
    float pixelsPerUnit = 100.0f;

    /// Size in world units.
    Vec2 Size() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
    const std::string& Name() const;

    /// The whole texture, pivot at the centre. Null for a null texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.0f);
};

}  // namespace engine
