#pragma once
// A convex polygon contact shape of 3 to 8 points (the convex hull of the points is used).
#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    static constexpr int MaxPoints = 8;

    /// Outline in node-local units, in either winding.
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

    std::string Problem() const override;
    void Describe(std::vector<ShapePart2D>& out) const override;
    const char* KindName() const override { return "PolygonCollider2D"; }

private:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
