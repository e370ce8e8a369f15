/*
 * Draws a ribbon behind a moving node. LateUpdate records where the node has been and drops points
 * past their lifetime; Draw turns the remaining ones into a single strip of triangles whose width
 * and colour run from the head values to the tail values by age.
 */
#include "engine/render/TrailRenderer.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

void TrailRenderer::LateUpdate() {
    const double now = engine::Time::TimeSinceStart();
    while (!points.empty() && now - points.front().born > lifetime) points.pop_front();
    // Expiry has already run above, so a trail that stopped emitting still shrinks away.
    if (!emitting) return;
    const Vec2 here = GetNode().Position().xy();
    if (points.empty() || Vec2::Distance(points.back().position, here) >= minVertexDistance)
        points.push_back({here, now});
}

void TrailRenderer::Draw(SDL_Renderer* sdl, const CameraView& view) {
    const double now = engine::Time::TimeSinceStart();
    std::vector<Point> strip(points.begin(), points.end());
    // The head follows the node between recorded points.
    if (emitting) strip.push_back({GetNode().Position().xy(), now});
    // A strip needs two points, and a zero lifetime would be a division by zero in the age below.
    if (strip.size() < 2 || lifetime <= 0) return;

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(strip.size() * 2);
    indices.reserve((strip.size() - 1) * 6);
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // An end point stands in for its own missing neighbour, so the direction there comes from
        // a single segment.
        const Vec2 prev = view.ToScreen(strip[i == 0 ? 0 : i - 1].position);
        const Vec2 next = view.ToScreen(strip[i + 1 < strip.size() ? i + 1 : i].position);
        const Vec2 d = (next - prev).Normalized();
        const Vec2 n{-d.y, d.x};
        // With a lifetime of 2, a point born 0.5 ago has age 0.25, a quarter of the way to the
        // tail values.
        const float age = Clamp01(static_cast<float>((now - strip[i].born) / lifetime));
        const float half = Lerp(headWidth, tailWidth, age) * view.scale * 0.5f;
        const SDL_Color c = ToSdl(Color::Lerp(headColor, tailColor, age));
        const Vec2 p = view.ToScreen(strip[i].position);
        vertices.push_back({{p.x + n.x * half, p.y + n.y * half}, c, {0, 0}});
        vertices.push_back({{p.x - n.x * half, p.y - n.y * half}, c, {0, 0}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1: for i = 1 the triangles are 0, 1, 2 and 1, 3,
            // 2, joining it to point 0.
            const int b = static_cast<int>(i * 2);
            indices.insert(indices.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine
