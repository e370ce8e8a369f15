#pragma once
// A tile asset: what one cell of a tile map shows (a sprite tinted by a colour) and, optionally,
// the object template the map creates for each cell that holds it. Shared by every cell and map
// that uses it; do not change it while maps use it.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/tilemap/CellTypes.h"

namespace engine {

class Node;
class Tilemap;
struct Sprite;

class Tile {
public:
    virtual ~Tile() = default;

    std::shared_ptr<Sprite> sprite;
    /// Colour a cell takes when this tile is put into it.
    Color color = Color::White();
    /// Template key ("prefab/…") of the object made for each cell; empty for none.
    std::string objectTemplate;

    /// Called once per cell when the map creates the cell's object (`instance`, nullptr for a
    /// tile without a template): when the map starts, or when the tile is set into a started map.
    virtual void StartUp(Vec3Int cell, Tilemap& map, Node* instance);

    /// Resources::Load<Tile>(key): a tile whose sprite is the picture at the same key
    /// ("Tiles/DamageTile" -> Tiles/DamageTile.png). Needs the sprite loaders of the renderer.
    static void RegisterLoader();
};

}  // namespace engine
