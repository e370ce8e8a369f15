#pragma once
// A capsule contact shape: a box with two round ends along its direction. A capsule shorter
// than it is wide along its direction becomes a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
public:
    /// Full width and height in node-local units, round ends included; both must be greater than 0.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);
    CapsuleDirection2D Direction() const { return direction; }
    void SetDirection(CapsuleDirection2D value);

    std::string Problem() const override;
    void Describe(std::vector<ShapePart2D>& out) const override;
    const char* KindName() const override { return "CapsuleCollider2D"; }

private:
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
};

}  // namespace engine
