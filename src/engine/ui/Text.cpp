/*
 * Converts a label's canvas-unit settings to window pixels and hands the string to the text
 * engine. Draw works out the scale from the placement and the canvas, and Style applies it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetPlacement.h"

namespace engine {

Text::Text() : Graphic(false) {}

TextStyle Text::Style(float pixelsPerUnit, float groupAlpha) const {
    TextStyle s;
    s.size = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
    const Color c = DrawColor(groupAlpha);
    // Alpha stays 1 in the style; Draw passes the real one separately.
    s.color = {c.r, c.g, c.b, 1};
    s.alignX = alignX;
    s.alignY = alignY;
    s.richText = richText;
    // A wanted outline never rounds away: 1 unit at scale 0.3 still gives 1 pixel.
    s.outline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerUnit))) : 0;
    s.outlineColor = outlineColor;
    return s;
}

void Text::Draw(const WidgetDraw& d) {
    const float alpha = DrawColor(d.alpha).a;
    if (text.empty() || alpha <= 0) return;
    const float pixelsPerUnit = d.placement->Scale().y * Canvas::Scale();
    if (pixelsPerUnit <= 0) return;
    TextEngine::Get().Draw(d.renderer, text, Style(pixelsPerUnit, d.alpha), d.placement->ScreenBounds(), alpha, wrap);
}

}  // namespace engine
