#pragma once
// A tile map on a node: cells of the nearest Grid (on this node or a parent; 1 x 1 without one)
// in the node's local space, each holding a tile, a colour and a transform matrix. When the map
// starts, every cell whose tile has an object template gets one object made from it, a child of
// the map's node placed at the cell centre; emptying or replacing the tile of a cell destroys
// its object. Drawing is done by a TilemapRenderer on the same node.
#include <map>
#include <memory>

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
    bool HasTile(Vec3Int cell) const { return cells.count(cell) != 0; }
    /// Puts `tile` into the cell with the tile's colour and no transform; nullptr empties it.
    /// Setting the tile a cell already holds changes nothing.
    void SetTile(Vec3Int cell, std::shared_ptr<Tile> tile);
    int TileCount() const { return static_cast<int>(cells.size()); }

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

    /// Every cell holding a tile, by layer, row, then column.
    const std::map<Vec3Int, Cell>& Cells() const { return cells; }

    void Start() override;

private:
    void MakeObject(Vec3Int cell, Cell& c);

    std::map<Vec3Int, Cell> cells;
    bool started = false;
};

}  // namespace engine
