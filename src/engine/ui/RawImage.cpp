/*
 * Paints a texture across the widget one tile at a time. The outer loop walks u and the inner one
 * v; each step ends at the next whole number or at the end of uvRect, so one piece reads from a
 * single repeat of the texture.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/ui/WidgetPlacement.h"
#include "engine/ui/detail/WidgetPaint.h"

namespace engine {

void RawImage::Draw(const WidgetDraw& d) {
    const Color tint = DrawColor(d.alpha);
    if (!texture || tint.a <= 0) return;
    const WidgetPlacement& at = *d.placement;
    const Rect& r = at.rect;
    const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
    if (uvRect.w <= 0 || uvRect.h <= 0 || tw <= 0 || th <= 0) return;
    // Cut the widget where the UVs cross a texture edge, so the texture repeats.
    const float u0 = uvRect.x, u1 = uvRect.x + uvRect.w, v0 = uvRect.y, v1 = uvRect.y + uvRect.h;
    // With x 0.25 and w 1.5 the pieces are 0.25..1 and 1..1.75, each half the widget wide. The
    // 1e-6 margin keeps rounding from adding a sliver at the end.
    for (float ua = u0; ua < u1 - 1e-6f;) {
        const float ub = std::fmin(u1, std::floor(ua) + 1);
        for (float va = v0; va < v1 - 1e-6f;) {
            const float vb = std::fmin(v1, std::floor(va) + 1);
            const float fu0 = ua - std::floor(ua), fu1 = fu0 + (ub - ua);
            const float fv0 = va - std::floor(va), fv1 = fv0 + (vb - va);
            const Rect local{r.x + r.w * (ua - u0) / uvRect.w, r.y + r.h * (va - v0) / uvRect.h,
                             r.w * (ub - ua) / uvRect.w, r.h * (vb - va) / uvRect.h};
            // V counts up from the bottom but source rows count from the top, hence 1 - fv1.
            const Rect source{tw * fu0, th * (1 - fv1), tw * (fu1 - fu0), th * (fv1 - fv0)};
            detail::PaintTexture(d.renderer, at, local, *texture, source, tint, GetMaterial().get());
            va = vb;
        }
        ua = ub;
    }
}

}  // namespace engine
