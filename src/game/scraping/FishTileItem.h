#pragma once
// One removable piece on a model: a scale or barnacle in a FishScalesTilemap cell, or a spine
// of a Thorns holder. It takes knife strokes through its trigger area: only a stroke coming
// from the left, moving left to right, hits; a knife stronger than the piece takes it off in
// one stroke, otherwise each stroke takes the knife's damage, and a stroke faster than the
// knife's speed may break the piece instead, which then never pays.
//
// Times are seconds of the game clock; the start-up delays use unscaled time. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/CellTypes.h"

class FishScalesTilemap;
class ScrapeHost;
class Thorns;

class FishTileItem : public engine::Component {
public:
    enum class FishType { Scale = 0, Urchin = 1, Barnacle = 2 };

    static constexpr engine::Color Touched{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color Untouched{1, 1, 1, 1};
    static constexpr engine::Color Broken{1, 0, 0, 1};
    static constexpr engine::Color Falling{1, 1, 1, 0.5f};
    /// Seconds after start: hits are ignored, the trigger is off, and durability is still 0.
    static constexpr float HitDelay = 0.5f;
    static constexpr float ColliderDelay = 0.4f;
    static constexpr float DurabilityDelay = 0.1f;
    /// A removed spine falls for this long before it is gone.
    static constexpr float FallSeconds = 3;

    FishType fishType = FishType::Scale;
    /// The piece's own picture (spines); tile pieces are drawn by their map.
    engine::ComponentRef<engine::SpriteRenderer> spriteRenderer;
    engine::ComponentRef<engine::Collider2D> myCollider;
    /// Found among the parents at start, by kind.
    FishScalesTilemap* fishScalesTilemap = nullptr;
    Thorns* thorns = nullptr;
    /// The map cell the piece was made for, told by its tile: no world-to-cell lookup per hit.
    engine::Vec3Int cell{};
    int durability = 0;
    bool isBroken = false;
    float breakScaleChance = 0.4f;
    /// Game-clock time before which hits are ignored.
    float delayDo = 0;

    int Durability() const { return durability; }
    bool GetIsBroken() const { return isBroken; }
    /// One hit of strength `damage`; nothing once no durability is left, so a piece pays once.
    void ApplyDamage(int damage);

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    /// Takes the piece off and pays its share.
    void Despawn();
    void Break(ScrapeHost& host);
    void Tint(engine::Color colour);
    void ShowTip(const std::string& text);
    ScrapeHost* Host() const;
};
