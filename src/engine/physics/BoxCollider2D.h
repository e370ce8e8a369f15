#pragma once
// An axis-aligned box (in the node's frame) contact shape.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    /// Full width and height in node-local units; both must be greater than 0.
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

    std::string Problem() const override;
    void Describe(std::vector<ShapePart2D>& out) const override;
    const char* KindName() const override { return "BoxCollider2D"; }

private:
    Vec2 size{1, 1};
};

}  // namespace engine
