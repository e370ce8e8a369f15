/*
 * Advances the UV position by frame time and restarts a coordinate from 0 beyond 1 or -1: 0.99 +
 * 0.02 becomes 0.
 */
#include "behaviours/RawUVAnim.h"

#include "engine/core/Time.h"

namespace {

float Wrapped(float v) { return v < -1.0f || v > 1.0f ? 0.0f : v; }

}  // namespace

void RawUVAnim::LateUpdate() {
    uvOffset += speed * engine::Time::DeltaTime();
    uvOffset = {Wrapped(uvOffset.x), Wrapped(uvOffset.y)};
    if (engine::RawImage* image = img.Get()) {
        const engine::Rect uv = image->UvRect();
        image->SetUvRect({uvOffset.x, uvOffset.y, uv.w, uv.h});
    }
}
