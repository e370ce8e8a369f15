#pragma once
// Shows one picture drawn at random from a list when the object starts (bubbles of several
// sizes, varied decorations), on a world picture, a widget image, or both.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

class RandomSprite : public engine::Component {
public:
    /// Either may be empty.
    engine::ComponentRef<engine::SpriteRenderer> spriteRenderer;
    engine::ComponentRef<engine::Image> image;
    /// The candidates; an empty list shows nothing.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    /// Draws from the game's random source (engine::Random), so a seeded run picks the same.
    void Start() override;
};
