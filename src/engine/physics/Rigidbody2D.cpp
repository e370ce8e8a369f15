/*
 * Holds a component's body settings and passes changes on to the physics world, which creates the
 * Box2D body on enable and destroys it on disable. Body type and gravity scale set without a body
 * are stored and used when the next one is created.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
    // After OnDisable has removed the body this does nothing; false skips marking the colliders
    // below the node.
    if (auto* world = detail::PhysicsWorld::Find()) world->RemoveBody(*this, false);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    if (bodyType == value) return;
    const RigidbodyType2D before = bodyType;
    bodyType = value;
    // The former type lets the world correct its count of dynamic bodies.
    if (auto* world = detail::PhysicsWorld::Find()) world->BodyChanged(*this, before);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D value) {
    if (detection == value) return;
    detection = value;
    if (auto* world = detail::PhysicsWorld::Find()) world->DetectionChanged(*this);
}

void Rigidbody2D::SetGravityScale(float value) {
    gravityScale = value;
    if (body) body->SetGravityScale(value);
}

Vec2 Rigidbody2D::Velocity() const {
    if (!body) return {};
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 value) {
    // Without a body the value is dropped, not kept for later.
    if (body) body->SetLinearVelocity({value.x, value.y});
}

void Rigidbody2D::OnEnable() { detail::PhysicsWorld::Get().AddBody(*this); }

void Rigidbody2D::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Find()) world->RemoveBody(*this, true);
}

}  // namespace engine
