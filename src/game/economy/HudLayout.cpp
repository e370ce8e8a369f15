#include "economy/HudLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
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

// The box of the world-space corners as `camera` maps them to the window.
engine::Rect Projected(const engine::Camera& camera, const engine::Vec2 (&corners)[4]) {
    engine::Vec2 lo = camera.WorldToScreenPoint({corners[0].x, corners[0].y, 0}), hi = lo;
    for (const engine::Vec2& c : corners) {
        const engine::Vec2 p = camera.WorldToScreenPoint({c.x, c.y, 0});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool TextCorners(engine::WorldText& text, engine::Vec2 (&corners)[4]) {
    if (text.Text().empty()) return false;
    const engine::Node& node = text.GetNode();
    const engine::Vec3 scale = node.LossyScale();
    const engine::Vec2 own = text.WorldSize();
    const engine::Vec2 size{own.x * std::abs(scale.x), own.y * std::abs(scale.y)};
    if (size.x <= 0 || size.y <= 0) return false;
    // The node is the anchor the alignment refers to, as the label draws itself.
    const engine::TextStyle& style = text.Style();
    float left = -0.5f * size.x, bottom = -0.5f * size.y;
    if (style.alignX == engine::TextAlignX::Left) left = 0;
    if (style.alignX == engine::TextAlignX::Right) left = -size.x;
    if (style.alignY == engine::TextAlignY::Top) bottom = -size.y;
    if (style.alignY == engine::TextAlignY::Bottom) bottom = 0;
    const engine::Vec2 at = node.Position().xy() + engine::Vec2{left, bottom};
    corners[0] = at;
    corners[1] = at + engine::Vec2{size.x, 0};
    corners[2] = at + size;
    corners[3] = at + engine::Vec2{0, size.y};
    return true;
}

void CollectWorld(engine::Node& node, engine::Rect& box) {
    if (!node.ActiveSelf()) return;
    if (const engine::Camera* camera = engine::Camera::ForLayer(node.Layer())) {
        engine::Vec2 corners[4];
        auto* text = node.GetComponent<engine::WorldText>();
        auto* sprite = node.GetComponent<engine::SpriteRenderer>();
        if (text && text->Component::Enabled() && TextCorners(*text, corners))
            box = Union(box, Projected(*camera, corners));
        if (sprite && sprite->Component::Enabled() && sprite->WorldCorners(corners))
            box = Union(box, Projected(*camera, corners));
    }
    for (engine::Node* child : node.Children()) CollectWorld(*child, box);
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

engine::Rect HudLayout::WorldFootprint(engine::Node& node) {
    engine::Rect box{};
    if (node.ActiveInHierarchy()) CollectWorld(node, box);
    return box;
}

bool HudLayout::Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
    if (Empty(a) || Empty(b)) return false;
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

std::vector<engine::Rect> HudLayout::ObstacleBoxes() const {
    std::vector<engine::Rect> boxes;
    if (!worldObstacles) return boxes;
    for (const engine::NodeRef& ref : worldObstacles())
        if (engine::Node* node = ref.Get())
            if (const engine::Rect box = WorldFootprint(*node); !Empty(box)) boxes.push_back(box);
    return boxes;
}

bool HudLayout::Covered(const std::vector<engine::Rect>& obstacles) const {
    for (const Flexible& f : flexible)
        if (engine::Node* node = f.node.Get())
            for (const engine::Rect& o : obstacles)
                if (Overlap(FullFootprint(*node), o)) return true;
    return false;
}

void HudLayout::LateUpdate() {
    // A widget moves only when it must: not back and forth as customers come and go.
    if (engine::Canvas::Size() != arrangedFor) {
        Arrange();
        return;
    }
    std::vector<engine::Rect> obstacles = ObstacleBoxes();
    if (obstacles != arrangedAround && Covered(obstacles)) Arrange();
}

void HudLayout::Arrange() {
    arrangedFor = engine::Canvas::Size();
    arrangedAround = ObstacleBoxes();
    const float gap = Gap * engine::Canvas::Scale();
    for (Flexible& f : flexible) {
        engine::Node* node = f.node.Get();
        engine::Node* panel = node ? node->Parent() : nullptr;
        auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
        if (!panel || !rect || f.places.empty()) continue;
        std::vector<engine::Rect> others;
        for (engine::Node* sibling : panel->Children())
            if (sibling != node) others.push_back(FullFootprint(*sibling));
        others.insert(others.end(), arrangedAround.begin(), arrangedAround.end());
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
