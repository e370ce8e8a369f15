#pragma once
// A circle contact shape. Under a non-uniform node scale the radius follows the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    /// Node-local units; must be greater than 0.
    float Radius() const { return radius; }
    void SetRadius(float value);

    std::string Problem() const override;
    void Describe(std::vector<ShapePart2D>& out) const override;
    const char* KindName() const override { return "CircleCollider2D"; }

private:
    float radius = 0.5f;
};

}  // namespace engine
