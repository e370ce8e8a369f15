/*
 * Draws a line as a quad of two triangles in window pixels. Both ends are brought to world space,
 * mapped through the view and then widened sideways by half their width.
 */
#include "engine/render/LineRenderer.h"

#include <SDL.h>

#include "engine/core/Node.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

// Every index except 0 means point 1, so the array is never overrun.
void LineRenderer::SetPosition(int index, Vec3 point) { points[index == 0 ? 0 : 1] = point; }

void LineRenderer::Draw(SDL_Renderer* sdl, const CameraView& view) {
    Vec3 a = points[0], b = points[1];
    if (!useWorldSpace) {
        a = GetNode().TransformPoint(a);
        b = GetNode().TransformPoint(b);
    }
    const Vec2 p0 = view.ToScreen(a.xy()), p1 = view.ToScreen(b.xy());
    const Vec2 d = (p1 - p0).Normalized();
    // Without a direction there is no normal to widen along.
    if (d.x == 0 && d.y == 0) return;
    const Vec2 n{-d.y, d.x};
    // At least one pixel wide so that a thin line never vanishes when zoomed out.
    const float h0 = std::max(startWidth * view.scale, 1.0f) * 0.5f;
    // Width 0.05 at scale 10 is 0.5 pixels, raised to 1, so this half-width is 0.5.
    const float h1 = std::max(endWidth * view.scale, 1.0f) * 0.5f;
    const SDL_Color c0 = ToSdl(startColor), c1 = ToSdl(endColor);
    const SDL_Vertex v[4] = {
        {{p0.x + n.x * h0, p0.y + n.y * h0}, c0, {0, 0}},
        {{p0.x - n.x * h0, p0.y - n.y * h0}, c0, {0, 0}},
        {{p1.x + n.x * h1, p1.y + n.y * h1}, c1, {0, 0}},
        {{p1.x - n.x * h1, p1.y - n.y * h1}, c1, {0, 0}},
    };
    // The triangles share the diagonal between corners 1 and 2.
    static const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(sdl, nullptr, v, 4, indices, 6);
}

}  // namespace engine
