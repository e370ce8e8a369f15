#pragma once
// The small burst where a scale or barnacle comes off: sparkles and a flake fly out from the
// spot, slow down and fade, and the burst hides itself when they are gone. It draws its pieces
// itself, in the order the template lists them, so a burst is one node however many pieces fly;
// directions are fixed per piece so a burst draws nothing from the game's random source. Scaled
// game time. A hidden burst plays again for the next piece under the same parent, so a stroke
// through a hundred scales builds a handful; the hidden ones wait on a shelf of the world, so a
// play looks at no other child of the parent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

class BreakEffect : public engine::Renderable {
public:
    /// Seconds from spawn to the end of the burst.
    static constexpr float Lifetime = 0.45f;

    struct Particle {
        std::shared_ptr<engine::Sprite> sprite;
        engine::Vec2 size;      ///< drawn size, world units
        engine::Vec2 velocity;  ///< world units per second at spawn
        float spin = 0;         ///< degrees per second
        /// Placement in the burst node's space: where it starts, and where it is now.
        engine::Vec3 start, position;
        float angle = 0;  ///< degrees, from 0 at the start
    };
    /// Filled by the template.
    std::vector<Particle> particles;

    /// A burst of template `key` at world position `at` under `parent`: a finished one there
    /// starts over, else a new one is made. Null when the template makes nothing.
    static engine::Node* Play(const std::string& key, engine::Node& parent, engine::Vec3 at);

    /// The pieces' shared alpha: 1 at the start, fading to 0 at the end.
    float Alpha() const { return alpha; }

    void Update() override;
    void Draw(SDL_Renderer* sdl, const engine::CameraView& view) override;

private:
    void Restart();

    std::string key;         // the template it came from
    std::uint64_t made = 0;  // its place among the bursts Play made under its parent
    float age = 0;
    float alpha = 1;
    bool finished = false;
};
