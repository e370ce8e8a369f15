/*
 * Draws the sprite, or a plain rectangle without one, in one of three ways. Draw first settles the
 * colour, the target rectangle and the sprite source, then paints nine pieces for a sliced sprite,
 * one for a simple image, and one strip or a fan polygon for a filled one. Widget coordinates run
 * upwards and sprite rows run downwards, so each path flips the vertical axis when it picks its
 * source.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/WidgetPlacement.h"
#include "engine/ui/detail/WidgetPaint.h"

namespace engine {
namespace {

using detail::PaintPolygon;
using detail::PaintTexture;

// Largest rectangle of the sprite's aspect centred in `r`.
Rect Fit(Rect r, const Sprite& s) {
    // Empty rectangles come back unchanged, which avoids dividing by zero. A 200 by 100 sprite in
    // a 100 by 100 widget gets k 0.5 and is drawn 100 by 50, 25 above the bottom.
    if (s.rect.w <= 0 || s.rect.h <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float k = std::min(r.w / s.rect.w, r.h / s.rect.h);
    const float w = s.rect.w * k, h = s.rect.h * k;
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

// Sprite source for a part of the widget given as fractions (u0..u1 left to right, v0..v1
// bottom to top) of the whole.
Rect SourcePart(const Rect& src, float u0, float u1, float v0, float v1) {
    return {src.x + src.w * u0, src.y + src.h * (1 - v1), src.w * (u1 - u0), src.h * (v1 - v0)};
}

// Point on the border of the unit square around (0.5, 0.5) in direction `deg` (counter-clockwise from +x).
Vec2 SquareEdge(float deg) {
    const float a = deg * Deg2Rad;
    const float dx = std::cos(a), dy = std::sin(a);
    // Scaling the larger component to 0.5 puts the point on the border: 0 degrees gives (1, 0.5),
    // 45 gives (1, 1). Sine and cosine are never both 0.
    const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + dx * k, 0.5f + dy * k};
}

}  // namespace

void Image::Draw(const WidgetDraw& d) {
    const Color tint = DrawColor(d.alpha);
    if (tint.a <= 0) return;
    const WidgetPlacement& at = *d.placement;
    const Material* material = GetMaterial().get();
    Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect r = at.rect;
    if (preserveAspect && sprite && type != ImageType::Sliced) r = Fit(r, *sprite);
    const Rect src = sprite ? sprite->rect : Rect{};

    // The same fractions cut the widget and the sprite, so a partial fill uncovers the picture
    // instead of squeezing it.
    auto part = [&](float u0, float u1, float v0, float v1) {
        const Rect local{r.x + r.w * u0, r.y + r.h * v0, r.w * (u1 - u0), r.h * (v1 - v0)};
        if (texture) {
            PaintTexture(d.renderer, at, local, *texture, SourcePart(src, u0, u1, v0, v1), tint, material);
        } else {
            PaintPolygon(d.renderer, at,
                         {{local.x, local.y},
                          {local.x + local.w, local.y},
                          {local.x + local.w, local.y + local.h},
                          {local.x, local.y + local.h}},
                         {}, nullptr, tint, material);
        }
    };

    if (type == ImageType::Sliced && texture) {
        // Borders shrink together when the widget is smaller than they are.
        const float k = std::min({1.0f, r.w / std::max(1e-3f, border.left + border.right),
                                  r.h / std::max(1e-3f, border.bottom + border.top)});
        // With borders of 20 and 20 in a width of 30, k is at most 0.75: each side then takes 15
        // and the middle column 0.
        const float xs[4] = {r.x, r.x + border.left * k, r.x + r.w - border.right * k, r.x + r.w};
        const float ys[4] = {r.y, r.y + border.bottom * k, r.y + r.h - border.top * k, r.y + r.h};
        // Sources use the full borders, without k, so shrunk corners still show their whole
        // picture.
        const float us[4] = {src.x, src.x + border.left, src.x + src.w - border.right, src.x + src.w};
        const float vs[4] = {src.y + src.h, src.y + src.h - border.bottom, src.y + border.top, src.y};  // rows run down
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                PaintTexture(d.renderer, at, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]}, *texture,
                             {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}, tint, material);
        return;
    }
    if (type != ImageType::Filled) {
        part(0, 1, 0, 1);
        return;
    }
    if (fillAmount <= 0) return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            fillOrigin == 1 ? part(1 - fillAmount, 1, 0, 1) : part(0, fillAmount, 0, 1);
            return;
        case FillMethod::Vertical: fillOrigin == 1 ? part(0, 1, 1 - fillAmount, 1) : part(0, 1, 0, fillAmount); return;
        case FillMethod::Radial360: {
            // A fan from the centre, through every corner inside the swept angle.
            static constexpr float OriginAngle[4] = {-90, 0, 90, 180};
            const float start = OriginAngle[std::clamp(fillOrigin, 0, 3)];
            const float sweep = (fillClockwise ? -360.0f : 360.0f) * fillAmount;
            std::vector<float> angles{start};
            for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
                // Adding 720 keeps fmod's input positive. From the top, 90, clockwise, the corner
                // at 45 gives 315 and then 45, so a fill of 0.25, a sweep of 90, passes through
                // it.
                float rel = std::fmod(corner - start + 720.0f, 360.0f);
                if (fillClockwise) rel = rel == 0 ? 0 : 360.0f - rel;
                if (rel > 0 && rel < std::fabs(sweep)) angles.push_back(start + (fillClockwise ? -rel : rel));
            }
            angles.push_back(start + sweep);
            // Start and end stay in place; only the corners between them are put in sweep order,
            // as the polygon's outline needs.
            std::sort(angles.begin() + 1, angles.end() - 1,
                      [&](float a, float b) { return fillClockwise ? a > b : a < b; });
            std::vector<Vec2> local{{r.x + r.w * 0.5f, r.y + r.h * 0.5f}};
            std::vector<Vec2> uv;
            auto addUv = [&](Vec2 unit) {
                // Points are added in step with `local`. Here they are fractions of the whole
                // texture, unlike the pixel rectangles given to PaintTexture.
                if (texture)
                    uv.push_back({(src.x + src.w * unit.x) / static_cast<float>(texture->Width()),
                                  (src.y + src.h * (1 - unit.y)) / static_cast<float>(texture->Height())});
            };
            addUv({0.5f, 0.5f});
            for (float a : angles) {
                const Vec2 unit = SquareEdge(a);
                local.push_back({r.x + r.w * unit.x, r.y + r.h * unit.y});
                addUv(unit);
            }
            PaintPolygon(d.renderer, at, local, uv, texture, tint, material);
            return;
        }
    }
}

}  // namespace engine
