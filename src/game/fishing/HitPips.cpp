/*
 * Shows how many more blows a struck creature takes, as a row of pips floating above it. A blow
 * creates the row on first need, or reuses the one the creature refers to, then redraws it from
 * the health left. Each frame the row copies the creature's position and counts down, destroying
 * itself when time runs out or the creature is gone.
 */
#include "fishing/HitPips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "fishing/FishBase.h"
#include "scenes/SceneryLayout.h"
#include "services/ResourceManager.h"

namespace {

// Share of the picture's height the body covers; the pips sit just over it.
constexpr float BodyHeightShare = 0.5f;
constexpr float Clearance = 0.35f;

// Rounds up, since a partial blow still has to be struck: health 10 at damage 3 gives 12 / 3 = 4.
// The caller rules out zero damage, which would divide by zero.
int BlowsFor(int health, int damage) { return health <= 0 ? 0 : (health + damage - 1) / damage; }

}  // namespace

void HitPips::AfterBlow(FishBase& fish, int damage) {
    if (damage <= 0 || !fish.fishConfig) return;
    const int total = BlowsFor(fish.fishConfig->hp, damage);
    if (total <= 1) return;
    HitPips* pips = fish.hitPips.Get();
    if (!pips) {
        // The row is a sibling of the creature, not its child, so the creature's own turning and
        // scale do not distort it.
        engine::Node* parent = fish.GetNode().Parent();
        if (!parent) return;
        engine::Node& node = parent->CreateChild("hitPips");
        pips = &node.AddComponent<HitPips>();
        pips->fish = fish.GetNode().Ref();
        fish.hitPips = engine::RefTo(*pips);
        const engine::SpriteRenderer* picture = fish.spriteRenderer;
        const float height = picture && picture->GetSprite() ? picture->GetSprite()->Size().y : 2.56f;
        pips->lift = height * std::fabs(fish.GetNode().LossyScale().y) * BodyHeightShare * 0.5f + Clearance;
    }
    pips->Show(BlowsFor(fish.health, damage), total);
}

void HitPips::Show(int remaining, int total) {
    const int shown = std::min(total, MaxPips);
    // A creature taking more blows than there are pips empties them in proportion.
    int was = full;
    // Rounding up keeps at least one pip full while any blow remains, and an unhurt creature would
    // show exactly MaxPips.
    full = total <= MaxPips ? remaining : (remaining * MaxPips + total - 1) / total;
    auto fullSprite = ResourceManager::Single().LoadSprite("Image/ui/pip_full");
    auto emptySprite = ResourceManager::Single().LoadSprite("Image/ui/pip_empty");
    // A new row has no earlier state, so it counts as having been full and the first blow's pips
    // pop too.
    if (Count() == 0) was = shown;
    for (int i = Count(); i < shown; ++i) {
        engine::Node& pip = GetNode().CreateChild("pip");
        pip.SetLocalPosition({(static_cast<float>(i) - 0.5f * static_cast<float>(shown - 1)) * Spacing, 0, 0});
        auto& renderer = pip.AddComponent<engine::SpriteRenderer>();
        renderer.SetSize(engine::Vec2{PipSize, PipSize});
        renderer.SetSortingLayer(SceneryLayout::Actors);
        renderer.SetSortingOrder(40);
        pips.push_back(RefTo(renderer));
    }
    for (int i = 0; i < Count(); ++i) {
        engine::SpriteRenderer* pip = pips[static_cast<std::size_t>(i)].Get();
        if (!pip) continue;
        pip->SetSprite(i < full ? fullSprite : emptySprite);
        // The pip a blow struck off pops, so the eye finds what changed.
        if (i >= full && i < was) {
            engine::Node& node = pip->GetNode();
            node.SetLocalScale({1.6f, 1.6f, 1});
            engine::Tweens::Scale(node, 1.0f, 0.2f).SetEase(engine::Ease::OutBack);
        }
    }
    // The last blow leaves the row up just long enough for the 0.2 s pop to finish.
    linger = remaining > 0 ? LingerSeconds : 0.3f;
}

void HitPips::LateUpdate() {
    linger -= engine::Time::DeltaTime();
    const engine::Node* creature = fish.Get();
    if (!creature || linger <= 0) {
        engine::World::Get().Destroy(GetNode());
        return;
    }
    GetNode().SetPosition(creature->Position() + engine::Vec3{0, lift, 0});
}
