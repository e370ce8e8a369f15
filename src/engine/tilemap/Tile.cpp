/*
 * Supplies the empty start hook and a loader that wraps the sprite found at a key in a new tile.
 */
#include "engine/tilemap/Tile.h"

#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {

void Tile::StartUp(Vec3Int, Tilemap&, Node*) {}

void Tile::RegisterLoader() {
    Resources::RegisterLoader<Tile>([](const std::string& key) -> std::shared_ptr<Tile> {
        auto picture = Resources::Load<Sprite>(key);
        // Without its sprite the load yields nullptr.
        if (!picture) return nullptr;
        auto tile = std::make_shared<Tile>();
        tile->sprite = std::move(picture);
        return tile;
    });
}

}  // namespace engine
