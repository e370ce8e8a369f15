#pragma once
// The small burst where a scale or barnacle comes off: sparkles and a flake fly out from the
// spot, slow down and fade, and the burst removes itself when they are gone. Its pieces are
// its children, placed by the template; directions are fixed per child so a burst draws
// nothing from the game's random source. Scaled game time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

class BreakEffect : public engine::Component {
public:
    /// Seconds from spawn to removal.
    static constexpr float Lifetime = 0.45f;

    struct Particle {
        engine::SpriteRenderer* sprite = nullptr;
        engine::Vec2 velocity;  ///< world units per second at spawn
        float spin = 0;         ///< degrees per second
    };
    /// Filled by the template; the sprites are on children of the effect's node.
    std::vector<Particle> particles;

    void Update() override;

private:
    float age = 0;
};
