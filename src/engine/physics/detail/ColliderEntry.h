#pragma once
// What the physics world keeps for one collider: its Box2D shapes in the broad-phase tree, its
// placement now and at the last step, and (for solid shapes) its fixtures in the Box2D world.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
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
// shape's box and outline are read from one stretch of memory; used like a pointer to it.
class HeldShape {
public:
    HeldShape& operator=(const b2Shape& shape) {
        if (shape.GetType() == b2Shape::e_polygon)
            held = static_cast<const b2PolygonShape&>(shape);
        else
            held = static_cast<const b2CircleShape&>(shape);
        return *this;
    }
    b2Shape* get() {
        if (auto* polygon = std::get_if<b2PolygonShape>(&held)) return polygon;
        return std::get_if<b2CircleShape>(&held);
    }
    const b2Shape* get() const { return const_cast<HeldShape*>(this)->get(); }
    b2Shape* operator->() { return get(); }
    const b2Shape* operator->() const { return get(); }
    b2Shape& operator*() { return *get(); }
    const b2Shape& operator*() const { return *get(); }

private:
    std::variant<b2CircleShape, b2PolygonShape> held;
};

struct ShapeProxy {
    int32 proxy = -1;  // leaf in its layer's broad-phase tree; its user data is this part
    ColliderEntry* owner = nullptr;
    b2AABB box;  // tight box at the entry's placement now
    HeldShape shape;
};

// Fields read every step for a moving shape come first, in the first three cache lines, so a
// crowd's sync and pair finding touch as few lines of each entry as they can.
struct alignas(64) ColliderEntry {
    const Node* node = nullptr;  // the collider's node, kept here so pair finding stays in the entries
    bool queued = false;         // waits for the next sync
    bool recheck = true;         // queued for more than a move: the collider's state is read anew
    bool inStep = false;         // synced since the last step
    bool built = false;          // parts are in the tree of `layer`
    bool fresh = true;           // built since the last step: no previous placement
    bool relayered = false;      // changed layer since the last step: its pairs are looked at anew
    bool trigger = false;        // the collider's flag when it was built
    bool continuous = false;
    bool shapeDirty = true;                          // size, offset, trigger flag or body changed
    bool bodyDirty = true;                           // which body it moves with may have changed
    RigidbodyType2D kind = RigidbodyType2D::Static;  // Static also when no body at all
    int layer = 0;                                   // the node's layer when its parts went into a tree
    int slot = -1;                                   // index in the physics world's registry
    uint32_t serial = 0;                             // order in which shapes began taking part; ties and sorting
    uint64_t movedStep = 0;  // the last step it was fresh, relayered or placed elsewhere than at the one before
    Rigidbody2D* attached = nullptr;
    b2Body* ownBody = nullptr;      // a solid shape's own body when its node has none
    b2Transform xf;                 // placement now
    b2Transform stepXf;             // placement at the last physics step
    Linear2 builtShape;             // node scale baked into `parts`
    std::vector<ShapeProxy> parts;  // empty unless built

    // The leaves of other layers' trees whose boxes met `nearReach` when last looked up, while
    // no tree of `nearLayers` has changed (`nearStamp`): pair finding reads them instead of
    // walking the trees again as long as the shape stays inside the reach.
    static constexpr int NearCapacity = 6;
    std::array<uint32_t, NearCapacity> near{};  // layer << 24 | leaf
    int nearCount = -1;                         // leaves kept; -1 when none are
    std::uint32_t nearLayers = 0;
    uint64_t nearStamp = 0;
    b2AABB nearReach;

    Collider2D* collider = nullptr;
    PhysicsWorld* world = nullptr;
    ColliderEntry* nextOnNode = nullptr;  // the node's next shape
    std::vector<ShapePart2D> pieces;      // the collider's description when built, one a part
    Vec2 offset;                          // the collider's offset when built
    bool problemLogged = false;
    uint32_t generation = 0;  // bumped when the shape stops taking part; ends its contacts

    // Solid shapes only: fixtures on the attached body's b2Body or on `ownBody`.
    b2Body* fixtureBody = nullptr;
    std::vector<b2Fixture*> fixtures;
};

}  // namespace engine::detail
