/*
 * Converts points between a widget's own space, the canvas and window pixels by combining the
 * toCanvas matrix with Canvas's conversions. Hit tests go backwards into own space, where the
 * rectangle is upright however the widget is turned.
 */
#include "engine/ui/WidgetPlacement.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace engine {

Vec2 WidgetPlacement::ToScreen(Vec2 local) const { return Canvas::CanvasToScreen(ToCanvas(local)); }

std::optional<Vec2> WidgetPlacement::FromScreen(Vec2 windowPixels) const {
    const auto& m = toCanvas.m;
    const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    // With the translation taken off, only the 2x2 part is left to invert: for scale 2, no turn
    // and translation (100, 50), canvas point (110, 70) gives c = (10, 20), det = 4 and the local
    // point (5, 10).
    const Vec2 c = Canvas::ScreenToCanvas(windowPixels) - Vec2{m[0][3], m[1][3]};
    return Vec2{(m[1][1] * c.x - m[0][1] * c.y) / det, (-m[1][0] * c.x + m[0][0] * c.y) / det};
}

bool WidgetPlacement::ContainsScreen(Vec2 windowPixels) const {
    auto local = FromScreen(windowPixels);
    return local && rect.Contains(*local);
}

Rect WidgetPlacement::ScreenBounds() const {
    const Vec2 corners[4] = {ToScreen({rect.x, rect.y}), ToScreen({rect.x + rect.w, rect.y}),
                             ToScreen({rect.x, rect.y + rect.h}), ToScreen({rect.x + rect.w, rect.y + rect.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 WidgetPlacement::Scale() const {
    return {Vec2{toCanvas.m[0][0], toCanvas.m[1][0]}.Length(), Vec2{toCanvas.m[0][1], toCanvas.m[1][1]}.Length()};
}

float WidgetPlacement::Angle() const { return std::atan2(toCanvas.m[1][0], toCanvas.m[0][0]) * Rad2Deg; }

}  // namespace engine
