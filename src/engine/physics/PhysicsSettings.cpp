/*
 * Keeps the layer-ignore table symmetric by writing each rule into both layers' rows, so either
 * row alone answers for the pair.
 */
#include "engine/physics/PhysicsSettings.h"

namespace engine {
namespace {

bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

void PhysicsSettings::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const auto bitA = 1u << a, bitB = 1u << b;
    auto& rowA = ignored[static_cast<std::size_t>(a)];
    auto& rowB = ignored[static_cast<std::size_t>(b)];
    rowA = ignore ? rowA | bitB : rowA & ~bitB;
    rowB = ignore ? rowB | bitA : rowB & ~bitA;
}

bool PhysicsSettings::IgnoresLayerCollision(int a, int b) const {
    // IgnoredBy covers a bad `a` by returning 0; `b` is checked before it serves as a shift count.
    return ValidLayer(b) && (IgnoredBy(a) >> b & 1u) != 0;
}

}  // namespace engine
