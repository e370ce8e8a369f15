/*
 * Draws one index at Start and gives the same sprite to both targets; an empty list returns before
 * drawing.
 */
#include "behaviours/RandomSprite.h"

#include "engine/platform/Random.h"

void RandomSprite::Start() {
    if (sprites.empty()) return;
    const auto& pick = sprites[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
    if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(pick);
    if (auto* widget = image.Get()) widget->SetSprite(pick);
}
