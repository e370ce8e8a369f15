/*
 * Turns a string and its style into a cached texture and draws that at the node's place on screen.
 * The setters only mark the cache stale; the next Block call, from Draw or WorldSize, renders once
 * however many changes came before. Alpha and pixels per unit are applied afterwards, so changing
 * them costs no new render.
 */
#include "engine/render/WorldText.h"

#include "engine/core/Node.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextureDraw.h"

namespace engine {

void WorldText::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    dirty = true;
}

void WorldText::SetStyle(const TextStyle& value) {
    if (value == style) return;
    style = value;
    dirty = true;
}

void WorldText::SetColor(Color c) {
    // Colour is part of the rendered style, so a new one goes through SetStyle and its equality
    // check.
    TextStyle s = style;
    s.color = c;
    SetStyle(s);
}

Texture* WorldText::Block() {
    if (dirty) {
        block = TextEngine::Get().Render(text, style);
        // Cleared even when no texture came back, so a failed render is not retried every frame.
        dirty = false;
    }
    return block.get();
}

Vec2 WorldText::WorldSize() {
    Texture* t = Block();
    return t ? Vec2{t->Width() / pixelsPerUnit, t->Height() / pixelsPerUnit} : Vec2{};
}

void WorldText::Draw(SDL_Renderer* sdl, const CameraView& view) {
    Texture* t = Block();
    if (!t || alpha <= 0) return;
    const Mat34& m = GetNode().LocalToWorld();
    const Vec3 ax = m.Column(0), ay = m.Column(1);
    // The axis column lengths carry the node's scale: 200 px at 100 per unit, node scale 2 and
    // view scale 50 give 200 / 100 * 2 * 50 = 200 screen pixels.
    const Vec2 size{t->Width() / pixelsPerUnit * std::sqrt(ax.x * ax.x + ax.y * ax.y) * view.scale,
                    t->Height() / pixelsPerUnit * std::sqrt(ay.x * ay.x + ay.y * ay.y) * view.scale};
    // The node is the anchor the alignment refers to (centre, left edge, top edge, ...).
    Vec2 offset{-0.5f * size.x, -0.5f * size.y};
    if (style.alignX == TextAlignX::Left) offset.x = 0;
    if (style.alignX == TextAlignX::Right) offset.x = -size.x;
    if (style.alignY == TextAlignY::Top) offset.y = 0;
    if (style.alignY == TextAlignY::Bottom) offset.y = -size.y;
    const Vec2 anchor = view.ToScreen(m.Translation().xy());
    TextureQuad q;
    q.source = {0, 0, static_cast<float>(t->Width()), static_cast<float>(t->Height())};
    q.dest = {anchor.x + offset.x, anchor.y + offset.y, size.x, size.y};
    q.angle = -std::atan2(ax.y, ax.x) * Rad2Deg;
    // Turning about the anchor keeps a left-aligned label's edge on the node at any angle.
    q.pivot = anchor;
    DrawTexture(sdl, *t, q, {1, 1, 1, alpha});
}

}  // namespace engine
