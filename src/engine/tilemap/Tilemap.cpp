/*
 * Stores tiles in a dense array over a box of cells and keeps one object per templated tile once
 * the map has started. Reads go through Find, which treats a slot without a tile like a cell
 * outside the box. Writes go through SetTile, which clears the old cell, gets room from Slot and,
 * after Start, calls MakeObject. Growing or trimming the box replaces the array, so a Cell pointer
 * or reference must not be kept across anything that may set tiles.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/tilemap/Grid.h"

namespace engine {

Vec3 Tilemap::CellSize() const {
    const Grid* grid = GetNode().GetComponentInParent<Grid>();
    return grid ? grid->CellSize() : Vec3{1, 1, 0};
}

const Tilemap::Cell* Tilemap::Find(Vec3Int cell) const {
    if (!box.Contains(cell)) return nullptr;
    const Cell& c = grid[Index(cell)];
    return c.tile ? &c : nullptr;
}

Tilemap::Cell& Tilemap::Slot(Vec3Int cell) {
    if (box.Contains(cell)) return grid[Index(cell)];
    BoundsInt grown{cell, {1, 1, 1}};
    // With no tiles left there is nothing to keep, so the box restarts at the new cell alone,
    // wherever the old one was.
    if (tileCount > 0) {
        // Room beyond the new cell as wide as the box already is on that axis: a map filled
        // row by row moves its cells a few times, not once a row. Start trims the slack.
        grown = box;
        // For lo 0 and size 4, a cell at 4 gives size 4 + 1 + 4 - 0 = 9, covering 0 to 8; a cell
        // at -1 gives lo -5 and size 9, covering -5 to 3, so the old upper end stays.
        auto widen = [](int& lo, int& size, int at) {
            if (at < lo) {
                const int hi = lo + size;
                lo = at - size;
                size = hi - lo;
            } else if (at >= lo + size) {
                size = at + 1 + size - lo;
            }
        };
        widen(grown.position.x, grown.size.x, cell.x);
        widen(grown.position.y, grown.size.y, cell.y);
        widen(grown.position.z, grown.size.z, cell.z);
    }
    Resize(grown);
    return grid[Index(cell)];
}

// Every tile must lie inside `to`: the target index is not checked.
void Tilemap::Resize(BoundsInt to) {
    std::vector<Cell> moved(static_cast<std::size_t>(to.size.x) * static_cast<std::size_t>(to.size.y) *
                            static_cast<std::size_t>(to.size.z));
    // The box is swapped first because Index reads it: targets are computed in the new layout
    // while `i` counts through the old one.
    const BoundsInt from = std::exchange(box, to);
    std::size_t i = 0;
    for (int z = 0; z < from.size.z; ++z)
        for (int y = 0; y < from.size.y; ++y)
            for (int x = 0; x < from.size.x; ++x, ++i)
                if (grid[i].tile) moved[Index(from.position + Vec3Int{x, y, z})] = std::move(grid[i]);
    grid = std::move(moved);
}

std::shared_ptr<Tile> Tilemap::GetTile(Vec3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->tile : nullptr;
}

void Tilemap::SetTile(Vec3Int cell, std::shared_ptr<Tile> tile) {
    if (Cell* c = Find(cell)) {
        if (c->tile == tile) return;
        // The object goes with its tile, and the cell reset that follows also drops the old colour
        // and transform.
        if (Node* old = c->instance.Get()) World::Get().Destroy(*old);
        *c = Cell{};
        --tileCount;
    }
    if (!tile) return;
    Cell& c = Slot(cell);
    // The colour is read before the pointer is moved away.
    c.color = tile->color;
    c.tile = std::move(tile);
    ++tileCount;
    // Before the start no object is made; Start does it for all tiles present by then.
    if (started) MakeObject(cell);
}

void Tilemap::SetTiles(std::span<const Vec3Int> at, const std::shared_ptr<Tile>& tile) {
    if (tile && !at.empty()) {
        // An existing box is only widened here, never shrunk; `hi` is exclusive, hence the + 1 on
        // each cell. Clearing with a null tile needs no room and skips this step.
        Vec3Int lo = tileCount > 0 ? box.Min() : at.front(),
                hi = tileCount > 0 ? box.Max() : at.front() + Vec3Int{1, 1, 1};
        for (Vec3Int c : at) {
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
            hi = {std::max(hi.x, c.x + 1), std::max(hi.y, c.y + 1), std::max(hi.z, c.z + 1)};
        }
        if (const BoundsInt need{lo, {hi.x - lo.x, hi.y - lo.y, hi.z - lo.z}}; need != box) Resize(need);
    }
    for (Vec3Int c : at) SetTile(c, tile);
}

Color Tilemap::GetColor(Vec3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->color : Color::White();
}

void Tilemap::SetColor(Vec3Int cell, Color color) {
    if (Cell* c = Find(cell)) c->color = color;
}

Mat34 Tilemap::GetTransformMatrix(Vec3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->transform : Mat34{};
}

void Tilemap::SetTransformMatrix(Vec3Int cell, const Mat34& transform) {
    if (Cell* c = Find(cell)) c->transform = transform;
}

Node* Tilemap::GetInstantiatedObject(Vec3Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->instance.Get() : nullptr;
}

BoundsInt Tilemap::CellBounds() const {
    if (tileCount == 0) return {};
    bool any = false;
    Vec3Int lo, hi;
    ForEachCell([&](Vec3Int c, const Cell&) {
        if (!any) {
            lo = hi = c;
            any = true;
        }
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    });
    // `hi` is the last filled cell, so tiles at x 2 and 5 give a size of 5 - 2 + 1 = 4.
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

Vec3Int Tilemap::WorldToCell(Vec3 world) const {
    const Vec3 local = GetNode().InverseTransformPoint(world);
    const Vec3 size = CellSize();
    // Rounding first keeps a point on a cell's edge from falling into the neighbour by a hair.
    auto axis = [](float v, float s) {
        const float q = v / s;
        const float r = std::round(q);
        // With cell size 1, 2.99996 lies within 1e-4 of 3 and gives cell 3, not 2. Floor, unlike a
        // plain cast, puts -0.5 into cell -1.
        return static_cast<int>(std::floor(std::fabs(q - r) < 1e-4f ? r : q));
    };
    const int z = size.z > 0 ? static_cast<int>(std::lround(local.z / size.z)) : 0;
    return {axis(local.x, size.x), axis(local.y, size.y), z};
}

Vec3 Tilemap::CellToWorld(Vec3Int cell) const {
    const Vec3 size = CellSize();
    return GetNode().TransformPoint({static_cast<float>(cell.x) * size.x, static_cast<float>(cell.y) * size.y,
                                     static_cast<float>(cell.z) * size.z});
}

Vec3 Tilemap::GetCellCenterLocal(Vec3Int cell) const {
    const Vec3 size = CellSize();
    // Only x and y get the half cell: a layer lies at z itself, which matches the rounding in
    // WorldToCell.
    return {(static_cast<float>(cell.x) + 0.5f) * size.x, (static_cast<float>(cell.y) + 0.5f) * size.y,
            static_cast<float>(cell.z) * size.z};
}

Vec3 Tilemap::GetCellCenterWorld(Vec3Int cell) const { return GetNode().TransformPoint(GetCellCenterLocal(cell)); }

void Tilemap::Start() {
    // Set before the walk: a cell first filled by a StartUp below is not in the copied list and
    // gets its object from SetTile, which tests this flag.
    started = true;
    if (const BoundsInt tight = CellBounds(); tight != box) Resize(tight);
    // A tile's StartUp may change the map; walk a copy of the cell list.
    std::vector<Vec3Int> present;
    present.reserve(static_cast<std::size_t>(tileCount));
    ForEachCell([&present](Vec3Int c, const Cell&) { present.push_back(c); });
    for (Vec3Int c : present)
        if (Find(c)) MakeObject(c);
}

void Tilemap::MakeObject(Vec3Int cell) {
    // The cell must hold a tile. The copied pointer keeps that tile alive even if its own StartUp
    // replaces it in the map.
    std::shared_ptr<Tile> tile = Find(cell)->tile;
    Node* instance = nullptr;
    if (!tile->objectTemplate.empty()) {
        instance = Prefabs::Instantiate(tile->objectTemplate, &GetNode());
        if (instance) {
            // The instance is a child of the map's node, so the local cell centre is its local
            // position.
            instance->SetLocalPosition(GetCellCenterLocal(cell));
            // Looked up again: the template may have set tiles, and the array moves as it grows.
            if (Cell* c = Find(cell)) c->instance = instance->Ref();
        }
    }
    tile->StartUp(cell, *this, instance);
}

}  // namespace engine
