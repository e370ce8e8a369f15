/*
 * Forwards static physics calls to the PhysicsWorld of the current World, which each call looks up
 * anew, so nothing here holds state. With no World alive, queries report a miss and getters give
 * defaults, while setters log an error and change nothing.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {
namespace {

// Null when no World exists. The settings live inside that World's physics, so fetch the pointer
// for each call and don't keep it.
PhysicsSettings* Settings() {
    auto* world = detail::PhysicsWorld::Find();
    return world ? &world->Settings() : nullptr;
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto* world = detail::PhysicsWorld::Find();
    return world ? world->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    auto* world = detail::PhysicsWorld::Find();
    return world ? world->OverlapPoint(point, layerMask) : nullptr;
}

Vec2 Physics2D::Gravity() {
    const auto* settings = Settings();
    // Reading a default-built PhysicsSettings keeps the default gravity written in one place.
    return settings ? settings->gravity : PhysicsSettings{}.gravity;
}

void Physics2D::SetGravity(Vec2 value) {
    if (auto* settings = Settings())
        settings->gravity = value;
    else
        Log::Error("physics: no world is running, gravity stays as it is");
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (auto* settings = Settings())
        settings->IgnoreLayerCollision(a, b, ignore);
    else
        Log::Error("physics: no world is running, layers {} and {} keep their rule", a, b);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    const auto* settings = Settings();
    return settings && settings->IgnoresLayerCollision(a, b);
}

}  // namespace engine
