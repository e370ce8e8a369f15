#pragma once
// Hit-point pips over a creature that takes several blows of the hook: one pip per blow it can
// take, emptied as blows land, shown from the first blow and gone a little after the last. It
// follows the creature level, whatever way the creature faces or tilts. Pure display: it makes
// no random draw and touches no physics.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/SpriteRenderer.h"

class FishBase;

class HitPips : public engine::Component {
public:
    /// World units of a pip and between pip centres.
    static constexpr float PipSize = 0.5f;
    static constexpr float Spacing = 0.58f;
    /// Seconds the pips stay after the latest blow.
    static constexpr float LingerSeconds = 2.5f;
    /// Most pips drawn; a creature taking more blows shows its share of them.
    static constexpr int MaxPips = 10;

    /// The creature the pips hang over.
    engine::NodeRef fish;
    /// World units above the creature's centre.
    float lift = 1;

    /// After a blow of `damage` to `fish`: the pips over it (made at the first blow) show the
    /// blows it still takes. Nothing for a creature one blow catches, or a blow of no damage.
    static void AfterBlow(FishBase& fish, int damage);
    /// Blows `remaining` of `total`.
    void Show(int remaining, int total);
    /// Pips drawn full, and in all.
    int Full() const { return full; }
    int Count() const { return static_cast<int>(pips.size()); }

    void LateUpdate() override;

private:
    std::vector<engine::ComponentRef<engine::SpriteRenderer>> pips;
    float linger = 0;
    int full = 0;
};
