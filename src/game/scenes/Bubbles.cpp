#include "scenes/Bubbles.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SceneryParts.h"

namespace {

namespace L = SceneryLayout;

constexpr int Count = 18;
constexpr float DeepestStart = -28.0f;  // world units; the band the deck camera and a shallow cast see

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
        const float seconds = rise / (0.8f + 3.0f * size);
        engine::Tweens::MoveY(node, L::SurfaceY - 0.3f, seconds, engine::Space::Local)
            .SetEase(engine::Ease::InSine)
            .SetDelay(engine::Random::Range(0.0f, 3.0f))
            .SetLoops(-1);
    }
}
