#pragma once
// Base of the 2D contact shapes (circle, box, capsule, polygon). A shape takes part in physics
// while it is enabled on an active node and has a valid size; it moves with its node.
//
// Triggers: two shapes report contacts when at least one is a trigger and at least one of them
// moves with a Rigidbody2D (kinematic or dynamic) on its node or a parent; two shapes without
// any body (static scenery, e.g. abutting tile pieces) never report each other. Every component
// on both nodes gets OnTriggerEnter2D / OnTriggerStay2D (each later physics step while they
// overlap) / OnTriggerExit2D, on the main thread in the Physics stage after Update.
// Disabling a shape or deactivating its node ends its contacts (Exit at the next physics step);
// re-enabling starts them anew. A shape destroyed after the physics stage leaves silently.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
struct ColliderEntry;
struct ShapeCache;
struct PlacedShapes;
}  // namespace detail

/// One convex piece of a shape in the node's local units (before the node's scale).
struct ShapePart2D {
    bool circle = false;
    Vec2 center;               // circle centre
    float radius = 0;          // circle radius
    std::vector<Vec2> points;  // convex polygon, 3..8 points
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return trigger; }
    void SetIsTrigger(bool value);
    /// Centre of the shape relative to its node, in the node's local units.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    /// The point of the shape (in world units) nearest to `point`; `point` itself when it lies
    /// inside. Uses the node's current placement; a shape with an invalid size answers `point`.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Whether the world point lies inside the shape (current placement).
    bool OverlapPoint(Vec2 point) const;
    /// World-space bounding box of the shape; empty at the node's position when invalid.
    Rect Bounds() const;
    /// The enabled body the shape moves with (its node's, or the nearest parent's), or nullptr.
    Rigidbody2D* AttachedRigidbody() const;

    /// Why the current size cannot make a shape, or empty when it can.
    virtual std::string Problem() const = 0;
    /// The convex pieces of the shape, without the offset; called only when Problem() is empty.
    virtual void Describe(std::vector<ShapePart2D>& out) const = 0;
    /// Class name for messages ("BoxCollider2D").
    virtual const char* KindName() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Setters of the size call this so the physics world rebuilds the shape.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    /// The shapes at the node's placement now: the physics world's own when it drew them at
    /// this placement, else kept ones built again only once the placement or the size changes
    /// (a knife that meets a row of pieces in one step is asked once a piece).
    detail::PlacedShapes CurrentShapes() const;
    /// The first enabled body on `node` itself, or nullptr.
    static Rigidbody2D* EnabledBodyOn(const Node& node);

    bool trigger = false;
    Vec2 offset;
    detail::ColliderEntry* entry = nullptr;              // owned by the physics world of the current World
    mutable std::shared_ptr<detail::ShapeCache> shapes;  // shared: its type is only known in the .cpp
};

}  // namespace engine
