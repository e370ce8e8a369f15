/*
 * Draws parts of a widget by mapping own-space geometry to window pixels through its
 * WidgetPlacement, so the widget must be placed first. PaintTexture turns a rectangle into one
 * quad with an angle, pivot and flip. PaintPolygon maps each point itself and sends the outline
 * through Fan as triangles.
 */
#include "engine/ui/detail/WidgetPaint.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureDraw.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetPlacement.h"

namespace engine::detail {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps the cast within 0
// to 255.
Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

void Fan(SDL_Renderer* sdl, SDL_Texture* texture, const std::vector<SDL_Vertex>& v) {
    if (v.size() < 3) return;
    std::vector<int> indices;
    // The triangles share point 0, which fills convex outlines only: five points give (0,1,2),
    // (0,2,3), (0,3,4).
    for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    SDL_RenderGeometry(sdl, texture, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace

void PaintTexture(SDL_Renderer* sdl, const WidgetPlacement& at, Rect local, Texture& texture, Rect source, Color tint,
                  const Material* material) {
    if (local.w <= 0 || local.h <= 0) return;
    const Vec2 centre = at.ToScreen({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
    const Vec2 scale = at.Scale() * Canvas::Scale();
    const float w = local.w * scale.x, h = local.h * scale.y;
    const auto& m = at.toCanvas.m;
    TextureQuad quad;
    quad.source = source;
    quad.dest = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    if (std::fabs(at.Angle()) < 0.01f) {
        // Whole pixels, so neighbouring slices of a panel meet without a seam.
        const float x0 = std::round(quad.dest.x), y0 = std::round(quad.dest.y);
        // Both edges are rounded, not the width: x 10.4 and w 5.3 give 10 to 16, and a neighbour
        // starting at 15.7 also starts at 16.
        quad.dest = {x0, y0, std::round(quad.dest.x + w) - x0, std::round(quad.dest.y + h) - y0};
    }
    // The y axis gives the turn for mirrored widgets too (a negative x scale flips the x axis).
    quad.angle = -(std::atan2(m[1][1], m[0][1]) * Rad2Deg - 90.0f);
    quad.pivot = centre;
    // Scale() is built from lengths and loses the sign, so mirroring is read from the determinant:
    // scale (-1, 1) gives -1, with an angle of 0 from the y axis.
    quad.flipX = m[0][0] * m[1][1] - m[0][1] * m[1][0] < 0;
    DrawTexture(sdl, texture, quad, tint, material);
}

void PaintPolygon(SDL_Renderer* sdl, const WidgetPlacement& at, const std::vector<Vec2>& local,
                  const std::vector<Vec2>& uv, Texture* texture, Color tint, const Material* material) {
    const float grey = material ? material->Grayscale() : 0.0f;
    auto build = [&](float alpha) {
        std::vector<SDL_Vertex> v;
        for (std::size_t i = 0; i < local.size(); ++i) {
            const Vec2 p = at.ToScreen(local[i]);
            const Vec2 t = i < uv.size() ? uv[i] : Vec2{};
            v.push_back({{p.x, p.y}, {Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(alpha)}, {t.x, t.y}});
        }
        return v;
    };
    if (!texture) {
        Fan(sdl, nullptr, build(tint.a));
        return;
    }
    if (grey < 1.0f)
        if (SDL_Texture* colour = texture->Get()) Fan(sdl, colour, build(tint.a));
    // The grey copy goes over the colour pass with its alpha scaled: grey 0.25 and tint alpha 0.8
    // draw it at 0.2. At grey 1 the colour pass is skipped.
    if (grey > 0.0f)
        if (SDL_Texture* g = texture->Grey()) Fan(sdl, g, build(tint.a * grey));
}

}  // namespace engine::detail
