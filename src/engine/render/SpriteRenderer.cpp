/*
 * Places a sprite's quad on screen from its node's transform and hands it to DrawTexture. Draw
 * passes the component's settings to DrawSprite, which finds the quad's centre relative to the
 * pivot, lets Place convert it to pixels, and drops quads outside the viewport. WorldCorners works
 * out the same quad in world space, so its pivot and flip rules must stay in step with DrawSprite.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/TextureDraw.h"

namespace engine {
namespace {

// Placement of a quad on screen from a node transform: centre, size and rotation, with a
// mirrored transform (negative scale) turned into a horizontal flip.
struct Placement {
    Vec2 centre;
    Vec2 size;
    float angle;  // clockwise degrees on screen
    bool mirrored;
};

Placement Place(const Mat34& m, Vec2 localCentre, Vec2 localSize, const CameraView& view) {
    const Vec3 ax = m.Column(0), ay = m.Column(1);
    // The sign of the 2D cross product of the axes tells a mirrored transform. Scale (-1, 1) gives
    // -1: the x axis is turned back, the angle is 0 and only a flip remains. Scale (1, -1) becomes
    // a half turn plus the horizontal flip, which equals a vertical flip.
    const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;
    const Vec2 dir = mirrored ? Vec2{-ax.x, -ax.y} : Vec2{ax.x, ax.y};
    Placement p;
    p.centre = view.ToScreen(m.MultiplyPoint(Vec3(localCentre)).xy());
    p.size = {localSize.x * std::sqrt(ax.x * ax.x + ax.y * ax.y) * view.scale,
              localSize.y * std::sqrt(ay.x * ay.x + ay.y * ay.y) * view.scale};
    // Negated because world angles run counter-clockwise with y up, and the screen has y down.
    p.angle = -std::atan2(dir.y, dir.x) * Rad2Deg;
    p.mirrored = mirrored;
    return p;
}

bool OutsideViewport(const Placement& p, const Rect& vp) {
    // Half the diagonal encloses the quad at any rotation: a 30 by 40 quad has r = 25. Some quads
    // just outside still pass, but no visible one is dropped.
    const float r = 0.5f * std::sqrt(p.size.x * p.size.x + p.size.y * p.size.y);
    return p.centre.x + r < vp.x || p.centre.x - r > vp.x + vp.w || p.centre.y + r < vp.y ||
           p.centre.y - r > vp.y + vp.h;
}

}  // namespace

void SpriteRenderer::SetDrawWidth(float width) {
    // The height is stored in size from here on, so a later SetSprite does not change it.
    const float h = size ? size->y : (sprite ? sprite->Size().y : 0.0f);
    size = Vec2{width < 0 ? 0 : width, h};
}

Material& SpriteRenderer::MaterialInstance() {
    if (!ownMaterial) {
        // Copied once; SetSharedMaterial clears ownMaterial, so the next call copies the new
        // material.
        material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
        ownMaterial = true;
    }
    return *material;
}

bool SpriteRenderer::WorldCorners(Vec2 (&corners)[4]) const {
    if (!sprite) return false;
    const Vec2 s = size ? *size : sprite->Size();
    // Mirroring reflects the quad about the pivot.
    const float left = -sprite->pivot.x * s.x, bottom = -sprite->pivot.y * s.y;
    // With pivot.x 0.25 and width 4 the quad spans -1 to 3, and flipped it spans -3 to 1.
    const float x0 = flipX ? -(left + s.x) : left, x1 = x0 + s.x;
    const float y0 = flipY ? -(bottom + s.y) : bottom, y1 = y0 + s.y;
    const Mat34& m = GetNode().LocalToWorld();
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint(Vec3(local[i])).xy();
    return true;
}

void DrawSprite(SDL_Renderer* sdl, const CameraView& view, const Sprite& sprite, const Mat34& world, Vec2 size,
                bool flipX, bool flipY, Color color, const Material* material) {
    // Centre of the quad relative to the pivot; mirroring keeps the pivot in place.
    Vec2 c{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
    if (flipX) c.x = -c.x;
    if (flipY) c.y = -c.y;
    const Placement p = Place(world, c, size, view);
    if (OutsideViewport(p, view.viewport)) return;
    TextureQuad q;
    q.source = sprite.rect;
    q.dest = {p.centre.x - p.size.x * 0.5f, p.centre.y - p.size.y * 0.5f, p.size.x, p.size.y};
    q.angle = p.angle;
    q.pivot = p.centre;
    // Two mirrorings cancel, so a flipped sprite on a mirrored node is drawn unflipped.
    q.flipX = flipX != p.mirrored;
    q.flipY = flipY;
    DrawTexture(sdl, *sprite.texture, q, color, material);
}

void SpriteRenderer::Draw(SDL_Renderer* sdl, const CameraView& view) {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    DrawSprite(sdl, view, *sprite, GetNode().LocalToWorld(), size ? *size : sprite->Size(), flipX, flipY, color,
               material.get());
}

}  // namespace engine
