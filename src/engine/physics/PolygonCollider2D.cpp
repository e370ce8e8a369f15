#include "engine/physics/PolygonCollider2D.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Twice the area of the convex hull would need the hull; the largest triangle is enough to tell
// a flat or collapsed outline from a real one.
float LargestTriangle(const std::vector<Vec2>& p) {
    float best = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = i + 1; j < p.size(); ++j)
            for (std::size_t k = j + 1; k < p.size(); ++k) {
                const Vec2 a = p[j] - p[i], b = p[k] - p[i];
                best = std::max(best, std::fabs(a.x * b.y - a.y * b.x) / 2);
            }
    return best;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    ShapeChanged();
}

std::string PolygonCollider2D::Problem() const {
    const int n = static_cast<int>(points.size());
    if (n < 3 || n > MaxPoints) return fmt::format("{} points given, 3 to {} needed", n, MaxPoints);
    for (const Vec2& v : points)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return "a point is not a finite number";
    if (LargestTriangle(points) <= 1e-6f) return "the points enclose no area";
    return {};
}

void PolygonCollider2D::Describe(std::vector<ShapePart2D>& out) const {
    out.push_back({.circle = false, .center = {}, .radius = 0, .points = points});
}

}  // namespace engine
