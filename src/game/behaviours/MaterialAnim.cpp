/*
 * Start swaps the renderer's material for a private copy, or a default one if it had none;
 * LateUpdate then advances the offset and writes it straight into that copy.
 */
#include "behaviours/MaterialAnim.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

// Past a whole texture the offset starts again from 0, so it never grows without bound.
float Wrapped(float v) { return v < -1.0f || v > 1.0f ? 0.0f : v; }

}  // namespace

void MaterialAnim::Start() {
    engine::SpriteRenderer* renderer = sRenderer.Get();
    if (!renderer) return;
    const auto& shared = renderer->SharedMaterial();
    mat = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    renderer->SetSharedMaterial(mat);
}

void MaterialAnim::LateUpdate() {
    if (!mat || offsetSpeed.Length() < 0.00001f) return;
    offset += offsetSpeed * engine::Time::DeltaTime();
    offset = {Wrapped(offset.x), Wrapped(offset.y)};
    // Holding `slotOwner` keeps the old material alive, so a replacement cannot reuse its address
    // and pass for it.
    if (slotOwner != mat) {
        slotOwner = mat;
        slot = &mat->TextureOffsetSlot(engine::Material::MainTex);
    }
    *slot = offset;
}

MaterialAnim& ScrollTexture(engine::SpriteRenderer& renderer, engine::Vec2 offsetSpeed) {
    // The fields are filled in after AddComponent, in time for Start to read them later.
    auto& anim = renderer.GetNode().AddComponent<MaterialAnim>();
    anim.sRenderer = RefTo(renderer);
    anim.offsetSpeed = offsetSpeed;
    return anim;
}
