#include "economy/HudLayout.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace {

bool Empty(const engine::Rect& r) { return r.w <= 0 || r.h <= 0; }

engine::Rect Union(const engine::Rect& a, const engine::Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Collect(engine::Node& node, engine::Rect& box) {
    if (!node.ActiveSelf()) return;
    if (node.GetComponent<engine::Graphic>())
        if (auto placed = engine::WidgetLayout::Of(node)) box = Union(box, placed->ScreenBounds());
    for (engine::Node* child : node.Children()) Collect(*child, box);
}

bool OnScreen(const engine::Rect& r, float margin) {
    const engine::Vec2 size = engine::Canvas::Size() * engine::Canvas::Scale();
    return r.x >= margin && r.y >= margin && r.x + r.w <= size.x - margin && r.y + r.h <= size.y - margin;
}

}  // namespace

engine::Rect HudLayout::Footprint(engine::Node& node) {
    engine::Rect box{};
    if (node.ActiveInHierarchy()) Collect(node, box);
    return box;
}

engine::Rect HudLayout::FullFootprint(engine::Node& node) {
    const engine::Vec3 scale = node.LocalScale();
    node.SetLocalScale({1, 1, 1});
    const engine::Rect box = Footprint(node);
    node.SetLocalScale(scale);
    return box;
}

bool HudLayout::Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
    if (Empty(a) || Empty(b)) return false;
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

void HudLayout::LateUpdate() {
    if (engine::Canvas::Size() != arrangedFor) Arrange();
}

void HudLayout::Arrange() {
    arrangedFor = engine::Canvas::Size();
    const float gap = Gap * engine::Canvas::Scale();
    for (Flexible& f : flexible) {
        engine::Node* node = f.node.Get();
        engine::Node* panel = node ? node->Parent() : nullptr;
        auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!panel || !rect || f.places.empty()) continue;
        std::vector<engine::Rect> others;
        for (engine::Node* sibling : panel->Children())
            if (sibling != node) others.push_back(FullFootprint(*sibling));
        for (const Place& place : f.places) {
            rect->SetAnchor(place.anchor);
            rect->SetPivot(place.anchor);
            rect->SetAnchoredPosition(place.offset);
            const engine::Rect mine = FullFootprint(*node);
            const bool clear = std::none_of(others.begin(), others.end(),
                                            [&](const engine::Rect& o) { return Overlap(mine, o, gap); });
            if (clear && OnScreen(mine, gap)) break;  // else the last place stands
        }
    }
}
