/*
 * Looks properties up by name; a name never set gives a default and is not added.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats.find(property);
    return it == floats.end() ? fallback : it->second;
}

Vec2 Material::GetTextureOffset(const std::string& property) const {
    auto it = offsets.find(property);
    return it == offsets.end() ? Vec2{} : it->second;
}

Vec2 Material::MainTextureOffset() const {
    const Vec2 o = GetTextureOffset(MainTex);
    // Subtracting the floor wraps negative offsets too: -0.25 becomes 0.75.
    return {o.x - std::floor(o.x), o.y - std::floor(o.y)};
}

}  // namespace engine
