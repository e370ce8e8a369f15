#include "engine/physics/Physics2D.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto* world = detail::PhysicsWorld::Find();
    return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto* world = detail::PhysicsWorld::Find();
    return world ? world->OverlapPoint(point, layerMask) : nullptr;
}

}  // namespace engine

namespace engine {
namespace {
Vec2 gravity{0, -9.81f};
}

Vec2 Physics2D::Gravity() { return gravity; }
void Physics2D::SetGravity(Vec2 value) { gravity = value; }

}  // namespace engine
