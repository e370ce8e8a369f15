/*
 * Builds a capsule from its size and direction as two end circles joined by a rectangle, or as a
 * single circle when no straight part is left.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 value) {
    size = value;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D value) {
    direction = value;
    ShapeChanged();
}

std::string CapsuleCollider2D::Problem() const {
    // Negated so that NaN is refused as well.
    if (!(size.x > 0) || !(size.y > 0))
        return fmt::format("size ({}, {}) must be greater than 0 on both axes", size.x, size.y);
    return {};
}

void CapsuleCollider2D::Describe(std::vector<ShapePart2D>& out) const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    const float length = vertical ? size.y : size.x;
    const float width = vertical ? size.x : size.y;
    const float r = width / 2;
    const float half = length / 2 - r;  // distance of each end's centre from the middle
    // Vertical size (0.5, 1) gives r 0.25 and half 0.25, so the circles sit at y 0.25 and -0.25.
    // Size (1, 1) gives half 0 and one circle of radius 0.5, which avoids a rectangle without
    // length.
    if (half <= 1e-4f) {
        out.push_back({.circle = true, .center = {}, .radius = std::max(r, length / 2), .points = {}});
        return;
    }
    const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    const Vec2 side = vertical ? Vec2{r, 0} : Vec2{0, r};
    out.push_back({.circle = true, .center = axis * half, .radius = r, .points = {}});
    out.push_back({.circle = true, .center = axis * -half, .radius = r, .points = {}});
    // Reaches only from one circle centre to the other; the circles add the remaining r at each
    // end.
    out.push_back({.circle = false,
                   .center = {},
                   .radius = 0,
                   .points = {axis * -half - side, axis * -half + side, axis * half + side, axis * half - side}});
}

}  // namespace engine
