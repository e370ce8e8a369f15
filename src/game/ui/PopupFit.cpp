/*
 * Sizes and scales a popup's panel to the canvas. Fit reflows the panel and returns its scale;
 * Rest reports that to a caller about to set it, and LateUpdate corrects the live scale when the
 * answer changes.
 */
#include "ui/PopupFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// With 900 authored, 600 smallest and 500 of room this gives 600, which Fit then scales by
// 500/600.
float Reflowed(float authored, float smallest, float room) {
    if (smallest <= 0 || smallest >= authored) return authored;
    return std::clamp(room, smallest, authored);
}

}  // namespace

float PopupFit::Fit() {
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return 1;
    // Captured before the first reflow overwrites it.
    if (authored.x <= 0) authored = rect->SizeDelta();
    const engine::Vec2 room = engine::Canvas::Size() - engine::Vec2{2 * Edge, 2 * Edge};
    const engine::Vec2 panel{Reflowed(authored.x, smallest.x, room.x), Reflowed(authored.y, smallest.y, room.y)};
    if (panel != rect->SizeDelta()) {
        rect->SetSizeDelta(panel);
        if (reflowed) reflowed(panel);
    }
    // Returning 1 keeps applied above zero, which LateUpdate divides by.
    if (panel.x <= 0 || panel.y <= 0 || room.x <= 0 || room.y <= 0) return 1;
    return std::min({1.0f, room.x / panel.x, room.y / panel.y});
}

float PopupFit::Rest(engine::Node& panel) {
    auto* fit = panel.GetComponent<PopupFit>();
    if (!fit) return 1;
    fit->applied = fit->Fit();
    return fit->applied;
}

void PopupFit::LateUpdate() {
    const float fit = Fit();
    if (fit == applied) return;
    // Relative to the scale it has: a panel caught in its grow or shrink stays in proportion.
    engine::Node& panel = GetNode();
    const engine::Vec3 scale = panel.LocalScale();
    const float ratio = fit / applied;
    panel.SetLocalScale({scale.x * ratio, scale.y * ratio, scale.z});
    applied = fit;
}
