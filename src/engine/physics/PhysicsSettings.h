#pragma once
// The rules of one World's physics: its gravity and which layers never report contacts to each
// other. They belong to the World (`world.Physics().Settings()`), so a rule set for one World
// (or one test) is gone with it.
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct PhysicsSettings {
    /// World units per second squared.
    Vec2 gravity{0, -9.81f};

    /// Shapes on layers `a` and `b` (0..31) never report contacts to each other; a layer
    /// outside 0..31 is ignored.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool IgnoresLayerCollision(int a, int b) const;
    /// Bit b is set when layers `layer` and b ignore each other; 0 outside 0..31. Inline: every
    /// moving shape asks twice a step.
    std::uint32_t IgnoredBy(int layer) const {
        return layer >= 0 && layer < 32 ? ignored[static_cast<std::size_t>(layer)] : 0u;
    }

private:
    std::array<std::uint32_t, 32> ignored{};
};

}  // namespace engine
