#pragma once
// Scrolls the texture of a picture (water, wave strips) by moving the "_MainTex" offset of a
// private copy of its material, so other pictures sharing the material stay still.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

class MaterialAnim : public engine::Component {
public:
    /// Texture units per second of scaled time; (0, 0) keeps the texture still.
    engine::Vec2 offsetSpeed{0, 0};
    /// The picture whose material is scrolled; set before Start.
    engine::ComponentRef<engine::SpriteRenderer> sRenderer;
    /// The current "_MainTex" offset, each coordinate in [-1, 1].
    engine::Vec2 offset{0, 0};
    /// The private copy given to `sRenderer` at Start; empty without a renderer.
    std::shared_ptr<engine::Material> mat;

    void Start() override;
    void LateUpdate() override;

private:
    // Where `mat` keeps its offset, found once rather than by name each frame; `slotOwner`
    // holds the material it belongs to, so a replaced `mat` is noticed.
    std::shared_ptr<engine::Material> slotOwner;
    engine::Vec2* slot = nullptr;
};

/// Adds a MaterialAnim to the renderer's node that scrolls it by `offsetSpeed` texture units
/// per second.
MaterialAnim& ScrollTexture(engine::SpriteRenderer& renderer, engine::Vec2 offsetSpeed);
