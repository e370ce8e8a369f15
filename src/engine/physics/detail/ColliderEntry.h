#pragma once
// What the physics world keeps for one collider: its Box2D shapes in the broad-phase tree, its
// placement now and at the last step, and (for solid shapes) its fixtures in the Box2D world.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {
class Collider2D;
class Node;
}  // namespace engine

namespace engine::detail {

struct ColliderEntry;
class PhysicsWorld;

// A circle or a polygon held in place rather than behind a pointer of its own, so a moving
// shape's box and outline are read from one stretch of memory; used like a pointer to it. Which
// of the two it holds is kept ahead of the shape, beside the box a sync reads with it.
class HeldShape {
public:
    HeldShape() { new (&circle) b2CircleShape(); }
    HeldShape(const HeldShape& other) : HeldShape() { *this = *other; }
    HeldShape& operator=(const HeldShape& other) { return *this = *other; }
    ~HeldShape() { Drop(); }
    HeldShape& operator=(const b2Shape& shape) {
        Drop();
        polygon = shape.GetType() == b2Shape::e_polygon;
        if (polygon) {
            new (&polygonShape) b2PolygonShape(static_cast<const b2PolygonShape&>(shape));
            vertices = polygonShape.m_count;
        } else
            new (&circle) b2CircleShape(static_cast<const b2CircleShape&>(shape));
        return *this;
    }
    b2Shape* get() { return polygon ? static_cast<b2Shape*>(&polygonShape) : &circle; }
    const b2Shape* get() const { return const_cast<HeldShape*>(this)->get(); }
    b2Shape* operator->() { return get(); }
    const b2Shape* operator->() const { return get(); }
    b2Shape& operator*() { return *get(); }
    const b2Shape& operator*() const { return *get(); }
    /// The box around the shape placed at `xf`: Box2D's own sums, without reading the far end
    /// of a polygon for its vertex count.
    b2AABB Box(const b2Transform& xf) const {
        b2AABB box;
        if (!polygon) {
            circle.ComputeAABB(&box, xf, 0);
            return box;
        }
        b2Vec2 lower = b2Mul(xf, polygonShape.m_vertices[0]);
        b2Vec2 upper = lower;
        for (int i = 1; i < vertices; ++i) {
            const b2Vec2 v = b2Mul(xf, polygonShape.m_vertices[i]);
            lower = b2Min(lower, v);
            upper = b2Max(upper, v);
        }
        const b2Vec2 r(polygonShape.m_radius, polygonShape.m_radius);
        box.lowerBound = lower - r;
        box.upperBound = upper + r;
        return box;
    }
    /// A fresh polygon (or circle) to draw into; Redrawn() once drawn.
    b2Shape& Hold(bool asPolygon) {
        Drop();
        polygon = asPolygon;
        if (polygon)
            new (&polygonShape) b2PolygonShape();
        else
            new (&circle) b2CircleShape();
        return *get();
    }
    /// After the outline was redrawn through get().
    void Redrawn() {
        if (polygon) vertices = polygonShape.m_count;
    }

private:
    void Drop() {
        if (polygon)
            polygonShape.~b2PolygonShape();
        else
            circle.~b2CircleShape();
    }
    bool polygon = false;
    int vertices = 0;  // the polygon's count, kept ahead of it
    union {
        b2CircleShape circle;
        b2PolygonShape polygonShape;
    };
};

struct ShapeProxy {
    b2AABB box;        // tight box at the entry's placement now
    b2AABB fat;        // the leaf's box in the tree, kept here so a sync need not read the tree
    int32 proxy = -1;  // leaf in its layer's broad-phase tree; its user data is this part
    ColliderEntry* owner = nullptr;
    HeldShape shape;
};

// The parts of one collider. The first is held in place, so a shape of one part (nearly every
// shape) keeps its box and outline in its entry's own memory; more parts live together on the
// heap. Parts never move while built: the tree's leaves point at them.
class ShapeParts {
public:
    ShapeParts() = default;
    ShapeParts(const ShapeParts&) = delete;
    ShapeParts& operator=(const ShapeParts&) = delete;

    /// `n` parts in place of none; the builder fills each one.
    void resize(std::size_t n) {
        count = n;
        if (n > 1) more = std::make_unique<ShapeProxy[]>(n);
    }
    void clear() {
        more.reset();
        count = 0;
    }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    ShapeProxy* begin() { return count > 1 ? more.get() : &first; }
    ShapeProxy* end() { return begin() + count; }
    const ShapeProxy* begin() const { return const_cast<ShapeParts*>(this)->begin(); }
    const ShapeProxy* end() const { return begin() + count; }
    ShapeProxy& operator[](std::size_t i) { return begin()[i]; }
    const ShapeProxy& operator[](std::size_t i) const { return begin()[i]; }

private:
    std::size_t count = 0;
    ShapeProxy first;
    std::unique_ptr<ShapeProxy[]> more;
};

// Fields read every step for a moving shape come first: the first cache line holds what a move,
// a sync and pair finding check, the second its placements (and what a lasting touch checks),
// the third the leaves near it and its collider, the fourth and fifth its first part's boxes and
// outline.
// A crowd's frame then touches as few lines of each entry as it can.
struct alignas(64) ColliderEntry {
    const Node* node = nullptr;  // the collider's node, kept here so pair finding stays in the entries
    PhysicsWorld* world = nullptr;
    ColliderEntry* nextOnNode = nullptr;  // the node's next shape
    uint64_t movedStep = 0;  // the last step it was fresh, relayered or placed elsewhere than at the one before
    // The last step it took part in, until its next sync rolls `xf` into `stepXf` and clears
    // `fresh` and `relayered`; 0 when rolled. Done then rather than in a pass after the step,
    // the entry being read then anyway.
    uint64_t lastStep = 0;
    int layer = 0;                                   // the node's layer when its parts went into a tree
    int slot = -1;                                   // index in the physics world's registry
    RigidbodyType2D kind = RigidbodyType2D::Static;  // Static also when no body at all
    bool queued = false;                             // waits for the next sync
    bool recheck = true;                             // queued for more than a move: the collider's state is read anew
    bool inStep = false;                             // synced since the last step
    bool built = false;                              // parts are in the tree of `layer`
    bool fresh = true;                               // built since the last step: no previous placement
    bool relayered = false;                          // changed layer since the last step: its pairs are looked at anew
    bool trigger = false;                            // the collider's flag when it was built
    bool continuous = false;
    bool shapeDirty = true;  // size, offset, trigger flag or body changed
    bool bodyDirty = true;   // which body it moves with may have changed

    b2Transform xf;             // placement now
    b2Transform stepXf;         // placement at the last physics step
    Linear2 builtShape;         // node scale baked into `parts`
    uint32_t serial = 0;        // order in which shapes began taking part; ties and sorting
    uint32_t generation = 0;    // bumped when the shape stops taking part; ends its contacts
    b2Body* ownBody = nullptr;  // a solid shape's own body when its node has none

    // The leaves of other layers' trees whose boxes met `nearReach` when last looked up, while
    // no tree of `nearLayers` has changed (`nearStamp`): pair finding reads them instead of
    // walking the trees again as long as the shape stays inside the reach.
    static constexpr int NearCapacity = 6;
    std::array<uint32_t, NearCapacity> near{};  // layer << 24 | leaf
    int nearCount = -1;                         // leaves kept; -1 when none are
    std::uint32_t nearLayers = 0;
    uint64_t nearStamp = 0;
    b2AABB nearReach;
    // Beside the leaves, as a lasting touch asks for it every step with the generation above.
    Collider2D* collider = nullptr;

    ShapeParts parts;  // empty unless built

    Rigidbody2D* attached = nullptr;
    std::vector<ShapePart2D> pieces;  // the collider's description when built, one a part
    Vec2 offset;                      // the collider's offset when built
    bool problemLogged = false;

    // Solid shapes only: fixtures on the attached body's b2Body or on `ownBody`.
    b2Body* fixtureBody = nullptr;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine::detail
