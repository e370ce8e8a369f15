#include "engine/physics/Physics2D.h"

#include <array>
#include <cstdint>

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

namespace {

Vec2 gravity{0, -9.81f};
// Bit b of ignored[a]: layers a and b do not report each other.
std::array<std::uint32_t, 32> ignored{};

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

Vec2 Physics2D::Gravity() { return gravity; }
void Physics2D::SetGravity(Vec2 value) { gravity = value; }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const auto bitA = 1u << a, bitB = 1u << b;
    auto& rowA = ignored[static_cast<std::size_t>(a)];
    auto& rowB = ignored[static_cast<std::size_t>(b)];
    rowA = ignore ? rowA | bitB : rowA & ~bitB;
    rowB = ignore ? rowB | bitA : rowB & ~bitA;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    return ValidLayer(a) && ValidLayer(b) && (ignored[static_cast<std::size_t>(a)] >> b & 1u);
}

}  // namespace engine
