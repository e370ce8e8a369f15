#pragma once
// The body a node's shapes move with.
//   Static:    never moved by physics (scenery); shapes of nodes without any body act like this.
//   Kinematic: moved only by its node's transform; reports trigger contacts with everything.
//   Dynamic:   moved by gravity (times GravityScale) and by solid contacts; its node follows the
//              body after each physics step. Placing the node by hand teleports the body.
// Shapes on child nodes follow their own node; only the body's own node is moved by it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

/// Discrete checks overlaps where the shapes are after each step. Continuous also sweeps the
/// shapes from their previous placement, so a fast shape (a knife stroke) cannot pass through a
/// thin one between two steps unseen.
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return bodyType; }
    void SetBodyType(RigidbodyType2D value);
    /// Multiplies the world's gravity for this body; 1 falls at full gravity.
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value);
    CollisionDetectionMode2D CollisionDetection() const { return detection; }
    void SetCollisionDetection(CollisionDetectionMode2D value);
    /// World units per second (dynamic bodies only; zero otherwise).
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    CollisionDetectionMode2D detection = CollisionDetectionMode2D::Discrete;
    b2Body* body = nullptr;  // owned by the physics world of the current World
    int slot = -1;           // index in that world's body list
};

}  // namespace engine
