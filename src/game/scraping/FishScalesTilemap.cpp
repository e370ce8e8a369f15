/*
 * Prepares a map of scales or barnacles and changes its cells for the pieces. Start counts and
 * varies the tiles and reports the count to the host screen; after that the pieces call in with
 * their cell to colour, break or empty it, and to show a toast or a burst. The tile map and the
 * host are looked up at each use, and a call does nothing when the one it needs is gone.
 */
#include "scraping/FishScalesTilemap.h"

#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "scraping/BreakEffect.h"
#include "scraping/ScrapeHost.h"
#include "services/GameCalls.h"

namespace {

// Clamped, so a bright or dark channel cannot leave the range 0 to 1.
float Vary(float channel, float range) { return engine::Clamp01(channel + engine::Random::Range(-range, range)); }

engine::Mat34 Tilt(float degrees) { return engine::Mat34::TRS({}, {0, 0, degrees}, {1, 1, 1}); }

}  // namespace

ScrapeHost* FishScalesTilemap::Host() const {
    return fishType == FishType::Barnacle ? ScrapeHost::barnacleScreen : ScrapeHost::scrapeScreen;
}

void FishScalesTilemap::Start() {
    count = 0;
    engine::Tilemap* map = tilemap.Get();
    if (map) {
        const engine::BoundsInt bounds = map->CellBounds();
        // The upper corner is exclusive, hence the `<` in all three loops.
        const engine::Vec3Int lo = bounds.Min(), hi = bounds.Max();
        for (int z = lo.z; z < hi.z; ++z)
            for (int y = lo.y; y < hi.y; ++y)
                for (int x = lo.x; x < hi.x; ++x) {
                    const engine::Vec3Int cell{x, y, z};
                    if (!map->HasTile(cell)) continue;
                    // Only filled cells count, since the host shares the model's value among this
                    // many pieces.
                    ++count;
                    engine::Color c = map->GetColor(cell);
                    c.r = Vary(c.r, colorVariationRange);
                    c.g = Vary(c.g, colorVariationRange);
                    c.b = Vary(c.b, colorVariationRange);
                    map->SetColor(cell, c);
                    if (randRotation) map->SetTransformMatrix(cell, Tilt(engine::Random::Range(-1.0f, 1.0f) * MaxTilt));
                }
    }
    // Reported even without a map, as 0.
    if (ScrapeHost* host = Host()) host->SetPieceCount(count);
}

void FishScalesTilemap::SetColor(engine::Vec3Int cell, engine::Color color) {
    if (engine::Tilemap* map = tilemap.Get()) map->SetColor(cell, color);
}

void FishScalesTilemap::SetBroken(engine::Vec3Int cell, int type) {
    engine::Tilemap* map = tilemap.Get();
    if (!map) return;
    if (type == 0) {
        map->SetColor(cell, {1, 0, 0, 1});
        return;
    }
    auto damage = engine::Resources::Load<engine::Tile>(DamageTileKey);
    if (!damage) return;  // the loader has logged the missing key
    map->SetTile(cell, damage);
    // The damage picture is drawn at its own size; fit it to the cell it replaces.
    if (damage->sprite) {
        // Scaling is per axis: a picture 2 units wide in a cell 1 unit wide gets 0.5. An empty
        // size is skipped, as it would divide by zero.
        const engine::Vec2 drawn = damage->sprite->Size();
        const engine::Vec3 size = map->CellSize();
        if (drawn.x > 0 && drawn.y > 0)
            map->SetTransformMatrix(cell, engine::Mat34::TRS({}, {}, {size.x / drawn.x, size.y / drawn.y, 1}));
    }
}

void FishScalesTilemap::HideTitle(engine::Vec3Int cell) {
    if (engine::Tilemap* map = tilemap.Get()) map->SetTile(cell, nullptr);
}

void FishScalesTilemap::ShowTip(const std::string& str) {
    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    // Tips inside the gap are dropped, not queued, and do not extend it.
    if (now - tipDelay <= TipGap) return;
    GameCalls::Toast(str, TipOffset);
    tipDelay = now;
}

void FishScalesTilemap::DoBreakEffect(engine::Vec3 pos) {
    // Also looked up again when the remembered parent has been destroyed.
    if (!parnt) {
        ScrapeHost* host = Host();
        if (engine::Node* models = host ? host->ModelParent() : nullptr) parnt = models->Ref();
    }
    engine::Node* under = parnt.Get();
    if (!under || breakEffectPrefab.empty()) return;
    // Placed at z = 0, whatever depth the piece had.
    BreakEffect::Play(breakEffectPrefab, *under, {pos.x, pos.y, 0});
}

void FishScalesTilemap::RemoveChild() {
    // The objects are hidden, not destroyed, so the tiles and the count stay as they are.
    for (engine::Node* child : GetNode().Children()) child->SetActive(false);
}
