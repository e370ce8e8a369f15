#include "engine/tilemap/Tilemap.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/tilemap/Grid.h"

namespace engine {

Vec3 Tilemap::CellSize() const {
    const Grid* grid = GetNode().GetComponentInParent<Grid>();
    return grid ? grid->CellSize() : Vec3{1, 1, 0};
}

std::shared_ptr<Tile> Tilemap::GetTile(Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? nullptr : it->second.tile;
}

void Tilemap::SetTile(Vec3Int cell, std::shared_ptr<Tile> tile) {
    auto it = cells.find(cell);
    if (it != cells.end() && it->second.tile == tile) return;
    if (it != cells.end()) {
        if (Node* old = it->second.instance.Get()) World::Get().Destroy(*old);
        cells.erase(it);
    }
    if (!tile) return;
    Cell& c = cells[cell];
    c.color = tile->color;
    c.tile = std::move(tile);
    if (started) MakeObject(cell, c);
}

Color Tilemap::GetColor(Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? Color::White() : it->second.color;
}

void Tilemap::SetColor(Vec3Int cell, Color color) {
    if (auto it = cells.find(cell); it != cells.end()) it->second.color = color;
}

Mat34 Tilemap::GetTransformMatrix(Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? Mat34{} : it->second.transform;
}

void Tilemap::SetTransformMatrix(Vec3Int cell, const Mat34& transform) {
    if (auto it = cells.find(cell); it != cells.end()) it->second.transform = transform;
}

Node* Tilemap::GetInstantiatedObject(Vec3Int cell) const {
    auto it = cells.find(cell);
    return it == cells.end() ? nullptr : it->second.instance.Get();
}

BoundsInt Tilemap::CellBounds() const {
    if (cells.empty()) return {};
    Vec3Int lo = cells.begin()->first, hi = lo;
    for (const auto& [c, _] : cells) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
    return {lo, {hi.x - lo.x + 1, hi.y - lo.y + 1, hi.z - lo.z + 1}};
}

Vec3Int Tilemap::WorldToCell(Vec3 world) const {
    const Vec3 local = GetNode().InverseTransformPoint(world);
    const Vec3 size = CellSize();
    // Rounding first keeps a point on a cell's edge from falling into the neighbour by a hair.
    auto axis = [](float v, float s) {
        const float q = v / s;
        const float r = std::round(q);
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
    return {(static_cast<float>(cell.x) + 0.5f) * size.x, (static_cast<float>(cell.y) + 0.5f) * size.y,
            static_cast<float>(cell.z) * size.z};
}

Vec3 Tilemap::GetCellCenterWorld(Vec3Int cell) const { return GetNode().TransformPoint(GetCellCenterLocal(cell)); }

void Tilemap::Start() {
    started = true;
    // A tile's StartUp may change the map; walk a copy of the cell list.
    std::vector<Vec3Int> present;
    for (const auto& [c, _] : cells) present.push_back(c);
    for (Vec3Int c : present)
        if (auto it = cells.find(c); it != cells.end()) MakeObject(c, it->second);
}

void Tilemap::MakeObject(Vec3Int cell, Cell& c) {
    std::shared_ptr<Tile> tile = c.tile;
    Node* instance = nullptr;
    if (!tile->objectTemplate.empty()) {
        instance = Prefabs::Instantiate(tile->objectTemplate, &GetNode());
        if (instance) {
            instance->SetLocalPosition(GetCellCenterLocal(cell));
            c.instance = instance->Ref();
        }
    }
    tile->StartUp(cell, *this, instance);
}

}  // namespace engine
