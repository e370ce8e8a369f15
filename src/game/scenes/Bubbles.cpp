/*
 * Makes two bubble effects out of sprites moved by tweens, with no per-frame code of its own. The
 * rising shoal takes random sizes, places and delays and loops without end under the scenery node.
 * The burst works out everything from the bubble's index, plays once and then removes its own
 * node.
 */
#include "scenes/Bubbles.h"

#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SceneryParts.h"

namespace {

namespace L = SceneryLayout;

constexpr int Count = 18;
constexpr float DeepestStart = -28.0f;  // world units; the band the deck camera and a shallow cast see

constexpr int BurstCount = 9;
constexpr float BurstReach = 1.3f;
constexpr float BurstRise = 1.6f;
constexpr float BurstSeconds = 0.7f;

}  // namespace

void BuildBubbles(engine::Node& scenery) {
    engine::Node& bubbles = scenery.CreateChild("Bubbles");
    for (int i = 0; i < Count; ++i) {
        const float size = engine::Random::Range(0.15f, 0.45f);
        const float x = engine::Random::Range(-L::ColumnHalfWidth + 1, L::ColumnHalfWidth - 1);
        const float startY = engine::Random::Range(DeepestStart, -2.0f);
        auto& bubble = SceneryParts::AddSprite(
            bubbles, "bubble_" + std::to_string(i), "Image/effect/bubble",
            {.position = {x, startY}, .size = {size, size}, .layer = L::Column, .order = 5, .colour = {1, 1, 1, 0.7f}});
        engine::Node& node = bubble.GetNode();
        // Smaller bubbles rise slower; each pops just under the surface and starts again below.
        const float rise = (L::SurfaceY - 0.3f) - startY;
        // Duration is distance over speed: size 0.15 averages 1.25 units a second and size 0.45
        // averages 2.15, whatever depth the bubble starts from.
        const float seconds = rise / (0.8f + 3.0f * size);
        // The random delay keeps the bubbles from setting off in step.
        engine::Tweens::MoveY(node, L::SurfaceY - 0.3f, seconds, engine::Space::Local)
            .SetEase(engine::Ease::InSine)
            .SetDelay(engine::Random::Range(0.0f, 3.0f))
            .SetLoops(-1);
    }
}

void BurstBubbles(engine::Node& parent, engine::Vec3 at) {
    engine::Node& burst = parent.CreateChild("bubbleBurst");
    // Placed in world space first; the bubbles then move in local space, so their end points are
    // offsets from the struck point.
    burst.SetPosition(at);
    for (int i = 0; i < BurstCount; ++i) {
        // Evenly round, the sizes and reaches taking turns, so the ring looks loose.
        const float angle = 6.2832f * static_cast<float>(i) / BurstCount;
        // The remainder cycles through sizes 0.18, 0.26 and 0.34, paired with reaches of 0.91,
        // 1.105 and 1.3.
        const float size = 0.18f + 0.08f * static_cast<float>(i % 3);
        const float reach = BurstReach * (0.7f + 0.15f * static_cast<float>(i % 3));
        auto& bubble = SceneryParts::AddSprite(burst, "bubble", "Image/effect/bubble",
                                               {.size = {size, size}, .layer = L::Actors, .order = 45});
        engine::Node& node = bubble.GetNode();
        // The ring is flattened to 0.6 of its height and lifted by BurstRise. The downward part is
        // at most 1.3 * 0.6 = 0.78, less than the lift of 1.6, so every bubble ends above the
        // struck point.
        const engine::Vec3 end{std::cos(angle) * reach, std::sin(angle) * reach * 0.6f + BurstRise, 0};
        engine::Tweens::Move(node, end, BurstSeconds, engine::Space::Local).SetEase(engine::Ease::OutQuad);
        engine::SpriteRenderer* picture = &bubble;
        // The fade waits 0.35 s and lasts 0.35 s, so it ends together with the 0.7 s move.
        engine::Tweens::To<float>([picture] { return picture->GetColor().a; },
                                  [picture](float a) { picture->SetAlpha(a); }, 0.0f, BurstSeconds * 0.5f,
                                  RefTo(bubble))
            .SetDelay(BurstSeconds * 0.5f);
    }
    // A reference is kept rather than a pointer because the parent may be destroyed, burst
    // included, before the call comes; Get then gives null and nothing is done. The extra 0.05 s
    // lets the tweens finish first.
    const engine::NodeRef ref = burst.Ref();
    engine::Tweens::DelayedCall(
        BurstSeconds + 0.05f,
        [ref] {
            if (engine::Node* node = ref.Get()) engine::World::Get().Destroy(*node);
        },
        false);
}
