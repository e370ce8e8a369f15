/*
 * Turns a size into one rectangle centred on the origin and reports each size change to the base
 * class.
 */
#include "engine/physics/BoxCollider2D.h"

#include <fmt/format.h>

namespace engine {

void BoxCollider2D::SetSize(Vec2 value) {
    size = value;
    ShapeChanged();
}

std::string BoxCollider2D::Problem() const {
    // The negated test also refuses NaN, which a plain <= 0 would let through.
    if (!(size.x > 0) || !(size.y > 0))
        return fmt::format("size ({}, {}) must be greater than 0 on both axes", size.x, size.y);
    return {};
}

void BoxCollider2D::Describe(std::vector<ShapePart2D>& out) const {
    const float hx = size.x / 2, hy = size.y / 2;
    out.push_back({.circle = false, .center = {}, .radius = 0, .points = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}});
}

}  // namespace engine
