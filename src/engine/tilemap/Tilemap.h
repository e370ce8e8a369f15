#pragma once
// A tile map on a node: cells of the nearest Grid (on this node or a parent; 1 x 1 without one)
// in the node's local space, each holding a tile, a colour and a transform matrix. When the map
// starts, every cell whose tile has an object template gets one object made from it, a child of
// the map's node placed at the cell centre; emptying or replacing the tile of a cell destroys
// its object. Drawing is done by a TilemapRenderer on the same node.
//
// The cells live in one array over a box that holds every tile set so far: a lookup is an index,
// and the array's order is the drawing order. It suits a compact map (the box, not the number of
// tiles, sets its memory), as every picture-shaped map is.
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/tilemap/CellTypes.h"
#include "engine/tilemap/Tile.h"

namespace engine {

class Tilemap : public Component {
public:
    struct Cell {
        std::shared_ptr<Tile> tile;
        Color color;
        /// Placement of the picture about the cell centre, in cell-local units.
        Mat34 transform;
        NodeRef instance;
    };

    /// Local units of one cell.
    Vec3 CellSize() const;

    std::shared_ptr<Tile> GetTile(Vec3Int cell) const;
    bool HasTile(Vec3Int cell) const { return Find(cell) != nullptr; }
    /// Puts `tile` into the cell with the tile's colour and no transform; nullptr empties it.
    /// Setting the tile a cell already holds changes nothing.
    void SetTile(Vec3Int cell, std::shared_ptr<Tile> tile);
    /// SetTile of `tile` into each of `at`, the box grown once to hold them all: a builder that
    /// fills a picture's cells moves none of them.
    void SetTiles(std::span<const Vec3Int> at, const std::shared_ptr<Tile>& tile);
    int TileCount() const { return tileCount; }

    /// White for an empty cell.
    Color GetColor(Vec3Int cell) const;
    /// Ignored for an empty cell.
    void SetColor(Vec3Int cell, Color color);
    /// Identity for an empty cell.
    Mat34 GetTransformMatrix(Vec3Int cell) const;
    /// Ignored for an empty cell. Rotation about the axis out of the screen turns the picture.
    void SetTransformMatrix(Vec3Int cell, const Mat34& transform);
    /// The object made for the cell, or nullptr.
    Node* GetInstantiatedObject(Vec3Int cell) const;

    /// The smallest box holding every tile; empty (size 0) at the origin without tiles.
    BoundsInt CellBounds() const;
    /// The cell that holds a world point (z snaps to the nearest layer).
    Vec3Int WorldToCell(Vec3 world) const;
    /// World position of the cell's lower-left corner.
    Vec3 CellToWorld(Vec3Int cell) const;
    Vec3 GetCellCenterLocal(Vec3Int cell) const;
    Vec3 GetCellCenterWorld(Vec3Int cell) const;

    /// `visit(Vec3Int, const Cell&)` for every cell holding a tile, by layer, row, then column.
    template <typename F>
    void ForEachCell(F&& visit) const {
        std::size_t i = 0;
        for (int z = 0; z < box.size.z; ++z)
            for (int y = 0; y < box.size.y; ++y)
                for (int x = 0; x < box.size.x; ++x, ++i)
                    if (grid[i].tile) visit(box.position + Vec3Int{x, y, z}, grid[i]);
    }

    void Start() override;

private:
    void MakeObject(Vec3Int cell);
    /// The cell holding a tile there, or nullptr.
    const Cell* Find(Vec3Int cell) const;
    Cell* Find(Vec3Int cell) { return const_cast<Cell*>(std::as_const(*this).Find(cell)); }
    /// The slot of a cell, the box grown to hold it.
    Cell& Slot(Vec3Int cell);
    /// The array over box `to`, keeping the tiles inside it.
    void Resize(BoundsInt to);
    std::size_t Index(Vec3Int cell) const {
        const Vec3Int d{cell.x - box.position.x, cell.y - box.position.y, cell.z - box.position.z};
        return (static_cast<std::size_t>(d.z) * static_cast<std::size_t>(box.size.y) + static_cast<std::size_t>(d.y)) *
                   static_cast<std::size_t>(box.size.x) +
               static_cast<std::size_t>(d.x);
    }

    BoundsInt box;           // the cells the array covers, tiles or not
    std::vector<Cell> grid;  // layer by layer, row by row; an empty cell has no tile
    int tileCount = 0;
    bool started = false;
};

}  // namespace engine
