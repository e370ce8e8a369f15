#pragma once
// The tile of the scale and barnacle maps: a plain tile whose piece object is sized to its
// cell, so the piece's trigger area covers exactly the cell, and told which cell it stands for.
#include "engine/tilemap/Tile.h"

class FishScaleTile : public engine::Tile {
public:
    void StartUp(engine::Vec3Int cell, engine::Tilemap& map, engine::Node* instance) override;
};
