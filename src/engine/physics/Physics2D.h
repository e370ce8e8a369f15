#pragma once
// Queries against the contact shapes of the current World, and that World's physics rules. The
// physics state and its settings belong to the World that is alive (`World::Physics()`), so
// every World, and every test, starts empty and with default rules. Main thread only.
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class Collider2D;
class Node;

/// Result of a ray cast; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid for the current frame only
    Node* node = nullptr;
    Vec2 point;          // world units
    Vec2 normal;         // unit surface normal at `point`
    float distance = 0;  // from the origin, world units
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    /// Nearest shape (trigger or solid) whose node's layer is in `layerMask`, along the ray from
    /// `origin` in `direction` (any length; normalised here) up to `distance` world units. A ray
    /// that starts inside a shape hits it at distance 0.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask = LayerMask::Everything);
    /// A shape containing the world point, or nullptr. Of several, the one nearest the camera
    /// (smallest world z), then the one that began taking part last.
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::Everything);

    /// World units per second squared; (0, -9.81) unless changed for the current World.
    static Vec2 Gravity();
    static void SetGravity(Vec2 value);

    /// Shapes on layers `a` and `b` never report contacts to each other (e.g. a crowd of
    /// swimmers that only care about walls and the hook). Holds for the current World only.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace engine
