#include "engine/render/TextureDraw.h"

#include <SDL.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

struct Piece {
    SDL_FRect src;
    SDL_FRect dst;
};

// Splits the quad into up to four pieces so that a texture offset wraps around inside the source
// rectangle, the way a repeating texture would.
int SplitForOffset(const TextureQuad& q, Vec2 offset, Piece (&out)[4]) {
    // Rows run downwards while texture v runs upwards, so the row shift is the opposite.
    const float fu = offset.x;
    const float fv = offset.y > 0 ? 1.0f - offset.y : 0.0f;
    struct Span {
        float srcFrom, srcLen, dstFrom, dstLen;
    };
    auto spans = [](float f, float srcStart, float srcSize, float dstStart, float dstSize, Span(&s)[2]) {
        if (f <= 0) {
            s[0] = {srcStart, srcSize, dstStart, dstSize};
            return 1;
        }
        const float first = 1.0f - f;  // fraction of the destination shown before the wrap
        s[0] = {srcStart + f * srcSize, first * srcSize, dstStart, first * dstSize};
        s[1] = {srcStart, f * srcSize, dstStart + first * dstSize, f * dstSize};
        return 2;
    };
    Span xs[2], ys[2];
    const int nx = spans(fu, q.source.x, q.source.w, q.dest.x, q.dest.w, xs);
    const int ny = spans(fv, q.source.y, q.source.h, q.dest.y, q.dest.h, ys);
    int n = 0;
    for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix)
            out[n++] = {{xs[ix].srcFrom, ys[iy].srcFrom, xs[ix].srcLen, ys[iy].srcLen},
                        {xs[ix].dstFrom, ys[iy].dstFrom, xs[ix].dstLen, ys[iy].dstLen}};
    return n;
}

void Blit(SDL_Renderer* sdl, SDL_Texture* t, const TextureQuad& q, const Piece* pieces, int count) {
    const int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
    for (int i = 0; i < count; ++i) {
        SDL_FRect dst = pieces[i].dst;
        // Mirroring moves the pieces as well as flipping each one.
        if (q.flipX) dst.x = q.dest.x + q.dest.x + q.dest.w - dst.x - dst.w;
        if (q.flipY) dst.y = q.dest.y + q.dest.y + q.dest.h - dst.y - dst.h;
        const SDL_Rect src{static_cast<int>(pieces[i].src.x), static_cast<int>(pieces[i].src.y),
                           static_cast<int>(pieces[i].src.w + 0.5f), static_cast<int>(pieces[i].src.h + 0.5f)};
        if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
        if (q.angle == 0 && flip == 0) {
            SDL_RenderCopyF(sdl, t, &src, &dst);
        } else {
            const SDL_FPoint centre{q.pivot.x - dst.x, q.pivot.y - dst.y};
            SDL_RenderCopyExF(sdl, t, &src, &dst, q.angle, &centre, static_cast<SDL_RendererFlip>(flip));
        }
    }
}

}  // namespace

void DrawTexture(SDL_Renderer* sdl, Texture& texture, const TextureQuad& quad, Color tint, const Material* material) {
    if (tint.a <= 0.0f) return;
    SDL_Texture* colour = texture.Get();
    if (!colour) return;
    const float grey = material ? material->Grayscale() : 0.0f;
    const Vec2 offset = material ? material->MainTextureOffset() : Vec2{};

    Piece pieces[4];
    int count = 1;
    if (offset.x != 0 || offset.y != 0) {
        count = SplitForOffset(quad, offset, pieces);
    } else {
        pieces[0] = {{quad.source.x, quad.source.y, quad.source.w, quad.source.h},
                     {quad.dest.x, quad.dest.y, quad.dest.w, quad.dest.h}};
    }
    const Uint8 r = Byte(tint.r), g = Byte(tint.g), b = Byte(tint.b);
    if (grey < 1.0f) {
        SDL_SetTextureColorMod(colour, r, g, b);
        SDL_SetTextureAlphaMod(colour, Byte(tint.a));
        Blit(sdl, colour, quad, pieces, count);
    }
    if (grey > 0.0f) {
        // The grey copy over the colour one, at the grey share: an exact blend for opaque pixels.
        if (SDL_Texture* g2 = texture.Grey()) {
            SDL_SetTextureColorMod(g2, r, g, b);
            SDL_SetTextureAlphaMod(g2, Byte(tint.a * grey));
            Blit(sdl, g2, quad, pieces, count);
        }
    }
    const float flash = material ? material->Flash() : 0.0f;
    if (flash > 0.0f) {
        // Lit towards white: the picture's own light added over it, twice at full flash, so the
        // shape stays and its colour washes out.
        SDL_Texture* light = texture.Grey() ? texture.Grey() : colour;
        SDL_SetTextureBlendMode(light, SDL_BLENDMODE_ADD);
        SDL_SetTextureColorMod(light, 255, 255, 255);
        SDL_SetTextureAlphaMod(light, Byte(tint.a * flash));
        Blit(sdl, light, quad, pieces, count);
        Blit(sdl, light, quad, pieces, count);
        SDL_SetTextureBlendMode(light, SDL_BLENDMODE_BLEND);
    }
}

}  // namespace engine
