/*
 * Scales each placed piece to the map's cell size and passes it its cell; a tile started without
 * an instance gets only the base behaviour.
 */
#include "scraping/FishScaleTile.h"

#include "engine/core/Node.h"
#include "engine/tilemap/Tilemap.h"
#include "scraping/FishTileItem.h"

void FishScaleTile::StartUp(engine::Vec3Int cell, engine::Tilemap& map, engine::Node* instance) {
    engine::Tile::StartUp(cell, map, instance);
    if (!instance) return;
    const engine::Vec3 size = map.CellSize();
    instance->SetLocalScale({size.x, size.y, 1});
    if (auto* piece = instance->GetComponent<FishTileItem>()) piece->cell = cell;
}
