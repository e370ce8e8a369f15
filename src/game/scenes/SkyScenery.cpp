#include "scenes/SkyScenery.h"

#include <string>

#include "behaviours/MaterialAnim.h"
#include "engine/core/Node.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SceneryParts.h"

namespace {

using SceneryParts::AddSprite;
using SceneryParts::Placement;
namespace L = SceneryLayout;

constexpr float SkyTile = 12.0f;
constexpr float SkyHeight = 9.0f;
constexpr int SkyTiles = 9;  // covers x -54..54, wider than any camera position shows
constexpr float WaveTile = 10.0f;
constexpr float WaveHeight = 1.25f;
constexpr int WaveTiles = 10;

// A row of wave strips whose crests sit at `crestY`, from x = -50, its texture drifting sideways
// at `drift` texture widths per second.
void WaveRow(engine::Node& sea, const std::string& name, float crestY, float shift, int layer, int order,
             engine::Color colour, float drift) {
    engine::Node& row = sea.CreateChild(name);
    // The crests run through the picture's upper middle.
    const float centreY = crestY - 0.1f * WaveHeight;
    for (int i = 0; i < WaveTiles; ++i) {
        auto& tile =
            AddSprite(row, "wave_" + std::to_string(i), "Image/scene/waves",
                      Placement{.position = {-50.0f + WaveTile * (static_cast<float>(i) + 0.5f) + shift, centreY},
                                .size = {WaveTile, WaveHeight},
                                .layer = layer,
                                .order = order,
                                .colour = colour});
        ScrollTexture(tile, {drift, 0});
    }
}

}  // namespace

void BuildSkyScenery(engine::Node& scenery) {
    engine::Node& sky = scenery.CreateChild("Sky");
    for (int i = 0; i < SkyTiles; ++i) {
        const float x = (static_cast<float>(i) - (SkyTiles - 1) / 2.0f) * SkyTile;
        // Mirrored neighbours hide the repeat of the clouds.
        AddSprite(sky, "sky_" + std::to_string(i), "Image/scene/sky",
                  Placement{.position = {x, L::SurfaceY + SkyHeight / 2},
                            .size = {SkyTile + 0.02f, SkyHeight},
                            .layer = L::Backdrop,
                            .order = 0,
                            .flipX = i % 2 == 1});
    }

    engine::Node& sea = scenery.CreateChild("Sea");
    WaveRow(sea, "wavesBack", L::SurfaceY + 0.25f, WaveTile / 2, L::Backdrop, 2, engine::Color::Hex(0xB8F2EE), 0.015f);
    WaveRow(sea, "wavesFront", L::SurfaceY - 0.15f, 0, L::Front, 0, {1, 1, 1, 0.92f}, -0.025f);
}
