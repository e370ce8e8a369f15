/*
 * Describes one circle centred on the origin and reports each radius change to the base class.
 */
#include "engine/physics/CircleCollider2D.h"

#include <fmt/format.h>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

std::string CircleCollider2D::Problem() const {
    // Negated so that NaN is refused too.
    if (!(radius > 0)) return fmt::format("radius {} must be greater than 0", radius);
    return {};
}

void CircleCollider2D::Describe(std::vector<ShapePart2D>& out) const {
    out.push_back({.circle = true, .center = {}, .radius = radius, .points = {}});
}

}  // namespace engine
