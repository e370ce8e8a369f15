#pragma once
// The small burst where a scale or barnacle comes off: sparkles and a flake fly out from the
// spot, slow down and fade, and the burst hides itself when they are gone. Its pieces are
// its children, placed by the template; directions are fixed per child so a burst draws
// nothing from the game's random source. Scaled game time. A hidden burst plays again for the
// next piece under the same parent, so a stroke through a hundred scales builds a handful.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

class BreakEffect : public engine::Component {
public:
    /// Seconds from spawn to the end of the burst.
    static constexpr float Lifetime = 0.45f;

    struct Particle {
        engine::SpriteRenderer* sprite = nullptr;
        engine::Vec2 velocity;  ///< world units per second at spawn
        float spin = 0;         ///< degrees per second
    };
    /// Filled by the template; the sprites are on children of the effect's node.
    std::vector<Particle> particles;

    /// A burst of template `key` at world position `at` under `parent`: a finished one there
    /// starts over, else a new one is made. Null when the template makes nothing.
    static engine::Node* Play(const std::string& key, engine::Node& parent, engine::Vec3 at);

    void Update() override;

private:
    struct Rest {
        engine::Vec3 position, angles;
    };
    void Restart();

    std::string key;          // the template it came from
    std::vector<Rest> rests;  // where each particle starts, kept at its first frame
    float age = 0;
    bool finished = false;
};
