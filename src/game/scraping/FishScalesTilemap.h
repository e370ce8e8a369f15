#pragma once
// The tile map of scales on a fish model, or of barnacles on a customer model. At start it
// counts its tiles, varies each cell's colour a little (and tilts it, when told), and tells its
// screen how many pieces share the model's value. The pieces (FishTileItem) colour, break and
// remove their cells through it, each naming the cell it was made for.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/tilemap/Tilemap.h"

class ScrapeHost;

class FishScalesTilemap : public engine::Component {
public:
    enum class FishType { Scale = 0, Barnacle = 1 };

    /// The tile a broken barnacle leaves, loaded at each break.
    static constexpr const char* DamageTileKey = "Tiles/DamageTile";
    /// Least game-clock seconds between two toasts of one map.
    static constexpr float TipGap = 1.0f;
    static constexpr float TipOffset = 200;
    /// Largest random tilt of a cell, degrees either way.
    static constexpr float MaxTilt = 60;

    engine::ComponentRef<engine::Tilemap> tilemap;
    /// Cells that held a tile when the map started.
    int count = 0;
    bool randRotation = false;
    FishType fishType = FishType::Scale;
    /// Template key of the burst left where a piece comes off.
    std::string breakEffectPrefab;
    float colorVariationRange = 0.2f;
    float tipDelay = 0;
    /// Where break effects go; the host's model parent, found at the first effect.
    engine::NodeRef parnt;

    void Start() override;

    void SetColor(engine::Vec3Int cell, engine::Color color);
    /// Type 0: the cell turns red. Otherwise its tile becomes the damage tile.
    void SetBroken(engine::Vec3Int cell, int type);
    /// Empties the cell (its piece object goes with it).
    void HideTitle(engine::Vec3Int cell);
    /// A toast at offset 200, at most one per second per map.
    void ShowTip(const std::string& str);
    void DoBreakEffect(engine::Vec3 pos);
    /// Deactivates every remaining piece object (the model is leaving).
    void RemoveChild();

    ScrapeHost* Host() const;
};
