/*
 * Walks the filled cells of the Tilemap on the same node and draws each sprite as one quad. The
 * node, cell and picture transforms are multiplied into one matrix, which is then split into a
 * centre, a pixel size, an angle and a flip.
 */
#include "engine/tilemap/TilemapRenderer.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureDraw.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {

void TilemapRenderer::Draw(SDL_Renderer* sdl, const CameraView& view) {
    const Tilemap* map = GetNode().GetComponent<Tilemap>();
    if (!map) return;
    const Mat34& node = GetNode().LocalToWorld();
    const Rect& vp = view.viewport;
    map->ForEachCell([&](Vec3Int cell, const Tilemap::Cell& c) {
        const Sprite* sprite = c.tile->sprite.get();
        if (!sprite || !sprite->texture) return;
        const Color tint{c.color.r * color.r, c.color.g * color.g, c.color.b * color.b, c.color.a * color.a};
        if (tint.a <= 0) return;
        // Applied from right to left: the cell's own transform acts about the cell centre, then
        // the result moves to that centre, then the node places it.
        const Mat34 m = node * Mat34::TRS(map->GetCellCenterLocal(cell), {}, {1, 1, 1}) * c.transform;
        const Vec2 size = sprite->Size();
        // Distance from pivot to picture middle: pivot (0, 0) on a 1 x 1 sprite gives (0.5, 0.5).
        const Vec2 offset{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
        const Vec3 ax = m.Column(0), ay = m.Column(1);
        // A negative determinant means one axis is flipped. Flipping y alone comes out as flipX
        // plus a half turn.
        const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;
        const Vec2 dir = mirrored ? Vec2{-ax.x, -ax.y} : Vec2{ax.x, ax.y};
        const Vec2 centre = view.ToScreen(m.MultiplyPoint(Vec3(offset)).xy());
        const Vec2 px{size.x * std::hypot(ax.x, ax.y) * view.scale, size.y * std::hypot(ay.x, ay.y) * view.scale};
        // Half the diagonal covers the quad at any angle: 6 x 8 px reaches 5.
        const float reach = 0.5f * std::hypot(px.x, px.y);
        if (centre.x + reach < vp.x || centre.x - reach > vp.x + vp.w || centre.y + reach < vp.y ||
            centre.y - reach > vp.y + vp.h)
            return;
        TextureQuad q;
        q.source = sprite->rect;
        q.dest = {centre.x - px.x * 0.5f, centre.y - px.y * 0.5f, px.x, px.y};
        q.angle = -std::atan2(dir.y, dir.x) * Rad2Deg;
        q.pivot = centre;
        q.flipX = mirrored;
        DrawTexture(sdl, *sprite->texture, q, tint);
    });
}

}  // namespace engine
