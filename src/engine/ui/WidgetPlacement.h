#pragma once
// Where a widget is this frame: its rectangle in its own space (canvas units, y up, the pivot
// at the origin) and the transform from that space to canvas space.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

struct WidgetPlacement {
    Mat34 toCanvas;
    Rect rect;

    Vec2 Size() const { return {rect.w, rect.h}; }
    Vec2 Center() const { return {rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f}; }
    Vec2 ToCanvas(Vec2 local) const { return toCanvas.MultiplyPoint(Vec3{local}).xy(); }
    Vec2 ToScreen(Vec2 local) const;
    /// The own-space point under window pixels; nullopt while the widget is collapsed (scale 0).
    std::optional<Vec2> FromScreen(Vec2 windowPixels) const;
    bool ContainsScreen(Vec2 windowPixels) const;
    Vec2 ScreenCenter() const { return ToScreen(Center()); }
    /// Window-pixel box around the four corners (origin top-left, y down).
    Rect ScreenBounds() const;
    /// Canvas units per own unit along x and y (the lossy scale of the chain).
    Vec2 Scale() const;
    /// Counter-clockwise degrees of the own x axis in canvas space.
    float Angle() const;
};

}  // namespace engine
