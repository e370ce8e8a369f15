#include "economy/HudLayout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "economy/WidgetFootprints.h"
#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextEngine.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace {

bool Empty(const engine::Rect& r) { return r.w <= 0 || r.h <= 0; }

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

// The label's own size, measured without rendering it (where nothing draws, as in the
// simulator, the look would otherwise render every new text) and kept while its text stays.
engine::Vec2 OwnSize(engine::WorldText& text) {
    // Kept by the label's address, but reused only for the very same measuring: a label freed
    // and another made at its place must not inherit a size measured in another style.
    struct Seen {
        std::string text;
        engine::TextStyle style;
        float pixelsPerUnit = 0;
        engine::Vec2 size;
    };
    constexpr std::size_t MostLabels = 256;
    static std::unordered_map<const engine::WorldText*, Seen> seen;
    auto it = seen.find(&text);
    if (it != seen.end() && it->second.text == text.Text() && it->second.style == text.Style() &&
        it->second.pixelsPerUnit == text.PixelsPerUnit())
        return it->second.size;
    if (seen.size() >= MostLabels) seen.clear();
    const engine::Vec2 block = engine::TextEngine::Get().Measure(text.Text(), text.Style());
    const engine::Vec2 size = block * (1 / text.PixelsPerUnit());
    seen[&text] = {text.Text(), text.Style(), text.PixelsPerUnit(), size};
    return size;
}

bool TextCorners(engine::WorldText& text, engine::Vec2 (&corners)[4]) {
    if (text.Text().empty()) return false;
    const engine::Node& node = text.GetNode();
    const engine::Vec3 scale = node.LossyScale();
    const engine::Vec2 own = OwnSize(text);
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

// The camera that draws a layer, asked once a layer for a walk of the world (nothing the walk
// does moves or adds a camera, and finding one looks through the world's cameras).
struct LayerCamera {
    int layer = -1;
    const engine::Camera* camera = nullptr;
    const engine::Camera* For(int nodeLayer) {
        if (nodeLayer != layer) {
            layer = nodeLayer;
            camera = engine::Camera::ForLayer(nodeLayer);
        }
        return camera;
    }
};

void CollectWorld(engine::Node& node, engine::Rect& box, bool evenHidden, LayerCamera& cameras) {
    if (!node.ActiveSelf()) return;
    if (const engine::Camera* camera = cameras.For(node.Layer())) {
        engine::Vec2 corners[4];
        auto* text = node.GetComponent<engine::WorldText>();
        auto* sprite = node.GetComponent<engine::SpriteRenderer>();
        if (text && (evenHidden || text->Component::Enabled()) && TextCorners(*text, corners))
            box = WidgetFootprints::Union(box, Projected(*camera, corners));
        if (sprite && (evenHidden || sprite->Component::Enabled()) && sprite->WorldCorners(corners))
            box = WidgetFootprints::Union(box, Projected(*camera, corners));
    }
    for (engine::Node* child : node.Children()) CollectWorld(*child, box, evenHidden, cameras);
}

bool OnScreen(const engine::Rect& r, float margin) {
    const engine::Vec2 size = engine::Canvas::Size() * engine::Canvas::Scale();
    return r.x >= margin && r.y >= margin && r.x + r.w <= size.x - margin && r.y + r.h <= size.y - margin;
}

}  // namespace

engine::Rect HudLayout::Footprint(engine::Node& node) {
    engine::Rect box{};
    if (!node.ActiveInHierarchy()) return box;
    if (const auto placed = engine::WidgetLayout::Of(node)) WidgetFootprints::Collect(node, *placed, box);
    return box;
}

engine::Rect HudLayout::FullFootprint(engine::Node& node) {
    engine::Node* parent = node.Parent();
    if (!parent || node.GetComponent<engine::Canvas>()) {
        const engine::Vec3 scale = node.LocalScale();
        node.SetLocalScale({1, 1, 1});
        const engine::Rect box = Footprint(node);
        node.SetLocalScale(scale);
        return box;
    }
    // Placed as its parent places it at full scale, without a scale set and set back (two
    // changes for every pass that reuses what it found).
    engine::Rect box{};
    if (!node.ActiveInHierarchy()) return box;
    if (const auto at = engine::WidgetLayout::Of(*parent))
        WidgetFootprints::Collect(node, engine::WidgetLayout::Child(*at, node, {1, 1, 1}), box);
    return box;
}

engine::Rect HudLayout::WorldFootprint(engine::Node& node, bool evenHidden) {
    engine::Rect box{};
    LayerCamera cameras;
    if (node.ActiveInHierarchy()) CollectWorld(node, box, evenHidden, cameras);
    return box;
}

bool HudLayout::Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
    if (Empty(a) || Empty(b)) return false;
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

std::vector<engine::Rect> HudLayout::ObstacleBoxes() const {
    std::vector<engine::Rect> boxes;
    if (worldAreas) boxes = worldAreas();
    if (!worldObstacles) return boxes;
    for (const engine::NodeRef& ref : worldObstacles())
        if (engine::Node* node = ref.Get())
            if (const engine::Rect box = WorldFootprint(*node); !Empty(box)) boxes.push_back(box);
    return boxes;
}

void HudLayout::Panels(std::vector<const engine::Node*>& out) const {
    out.clear();
    for (const Flexible& f : flexible) {
        const engine::Node* node = f.node.Get();
        const engine::Node* panel = node ? node->Parent() : nullptr;
        if (panel && std::find(out.begin(), out.end(), panel) == out.end()) out.push_back(panel);
    }
}

void HudLayout::Yield() {
    if (yielding.empty()) return;
    Panels(panelsNow);
    const std::vector<engine::Rect>& widgets = footprints.Of(panelsNow);
    for (const engine::NodeRef& ref : yielding) {
        engine::Node* node = ref.Get();
        auto* text = node ? node->GetComponent<engine::WorldText>() : nullptr;
        if (!text) continue;
        const engine::Rect box = WorldFootprint(*node, true);
        const bool covered =
            std::any_of(widgets.begin(), widgets.end(), [&](const engine::Rect& w) { return Overlap(box, w); });
        if (text->Component::Enabled() == covered) text->SetEnabled(!covered);
    }
}

std::vector<bool> HudLayout::Covered(const std::vector<engine::Rect>& obstacles) const {
    std::vector<bool> covered(placed.size(), false);
    for (std::size_t i = 0; i < placed.size(); ++i)
        covered[i] = std::any_of(obstacles.begin(), obstacles.end(),
                                 [&](const engine::Rect& o) { return Overlap(placed[i], o); });
    return covered;
}

bool HudLayout::PlacedLater(const engine::Node* node, std::size_t index) const {
    for (std::size_t j = index + 1; j < flexible.size(); ++j)
        if (flexible[j].node.Get() == node) return true;
    return false;
}

bool HudLayout::AnyShown() const {
    return std::any_of(flexible.begin(), flexible.end(), [](const Flexible& f) {
        const engine::Node* node = f.node.Get();
        return node && node->ActiveInHierarchy();
    });
}

bool HudLayout::ShapeChanged() {
    Panels(panelsNow);
    if (shapeValid && shapeRevision == engine::detail::HitRevision() && panelsNow == shapePanels &&
        arrangedFor.canvas == engine::Canvas::Size() && arrangedFor.scale == engine::Canvas::Scale())
        return false;
    if (CurrentShape() != arrangedFor) return true;
    for (const engine::Node* panel : panelsNow) WidgetFootprints::Watch(const_cast<engine::Node&>(*panel));
    shapePanels = panelsNow;
    shapeRevision = engine::detail::HitRevision();
    shapeValid = true;
    return false;
}

HudLayout::Shape HudLayout::CurrentShape() const {
    Shape shape{engine::Canvas::Size(), engine::Canvas::Scale(), {}};
    std::vector<const engine::Node*> panels;
    for (const Flexible& f : flexible) {
        const engine::Node* node = f.node.Get();
        const engine::Node* panel = node ? node->Parent() : nullptr;
        if (!panel || std::find(panels.begin(), panels.end(), panel) != panels.end()) continue;
        panels.push_back(panel);
        shape.shown.push_back(panel->ActiveInHierarchy());
        for (const engine::Node* child : panel->Children()) shape.shown.push_back(child->ActiveSelf());
    }
    return shape;
}

void HudLayout::LateUpdate() {
    if (ShapeChanged()) {
        Arrange();
        return;
    }
    // The world moves slowly enough to be looked at a few times a second.
    if (engine::Time::UnscaledTime() < nextLook) return;
    nextLook = engine::Time::UnscaledTime() + LookEvery;
    // Hidden widgets (the deck's, during a cast) have nothing to give way for. A widget moves
    // only when it must: not back and forth as customers come and go, nor every frame while a
    // bobbing name stays under a widget that has no clear place.
    if (AnyShown()) {
        const std::vector<bool> covered = Covered(ObstacleBoxes());
        for (std::size_t i = 0; i < covered.size(); ++i)
            if (covered[i] && !coveredWhenPlaced[i]) {
                Arrange();
                return;
            }
    }
    Yield();
}

bool HudLayout::Moves(const engine::Node* node) const {
    return std::any_of(flexible.begin(), flexible.end(), [node](const Flexible& f) { return f.node.Get() == node; });
}

void HudLayout::Arrange() {
    arrangedFor = CurrentShape();
    const std::vector<engine::Rect> obstacles = ObstacleBoxes();
    placed.assign(flexible.size(), engine::Rect{});
    standing.clear();
    for (std::size_t i = 0; i < flexible.size();) i = ArrangeFrom(i, obstacles);
    standing.clear();
    coveredWhenPlaced = Covered(obstacles);
    Yield();
}

bool HudLayout::Clear(std::size_t first, std::size_t end, const std::vector<engine::Rect>& others,
                      const std::vector<engine::Rect>& obstacles) const {
    const float gap = Gap * engine::Canvas::Scale();
    for (std::size_t i = first; i < end; ++i) {
        const engine::Rect& mine = placed[i];
        // A group's members keep the spacing they were drawn with.
        const bool clear =
            OnScreen(mine, gap) &&
            std::none_of(placed.begin() + first, placed.begin() + i,
                         [&](const engine::Rect& o) { return Overlap(mine, o); }) &&
            std::none_of(others.begin(), others.end(), [&](const engine::Rect& o) { return Overlap(mine, o, gap); }) &&
            std::none_of(obstacles.begin(), obstacles.end(),
                         [&](const engine::Rect& o) { return Overlap(mine, o, gap * WorldShare); });
        if (!clear) return false;
    }
    return true;
}

std::size_t HudLayout::ArrangeFrom(std::size_t first, const std::vector<engine::Rect>& obstacles) {
    std::size_t end = first + 1;
    while (flexible[first].group != 0 && end < flexible.size() && flexible[end].group == flexible[first].group) ++end;
    // Widgets still to be placed in this pass do not stand in the way: where they stood before
    // says nothing about the new canvas. The group's own members are measured as they move.
    std::vector<engine::Rect> others;
    std::vector<engine::Node*> members;
    for (std::size_t i = first; i < end; ++i) members.push_back(flexible[i].node.Get());
    if (engine::Node* lead = members.front(); lead && lead->Parent()) {
        // What the siblings that stay put cover is found once an arrangement: only the moving
        // widgets change, unless a layout of the panel places them all.
        const bool arranged = lead->Parent()->GetComponent<engine::LayoutController>() != nullptr;
        for (engine::Node* sibling : lead->Parent()->Children()) {
            if (std::find(members.begin(), members.end(), sibling) != members.end() || PlacedLater(sibling, end - 1))
                continue;
            const auto known =
                std::find_if(standing.begin(), standing.end(), [&](const auto& s) { return s.first == sibling; });
            if (!arranged && known != standing.end() && !Moves(sibling)) {
                others.push_back(known->second);
                continue;
            }
            others.push_back(FullFootprint(*sibling));
            if (known != standing.end())
                known->second = others.back();
            else
                standing.emplace_back(sibling, others.back());
        }
    }

    std::size_t ranks = 0;
    for (std::size_t i = first; i < end; ++i) ranks = std::max(ranks, flexible[i].places.size());
    for (std::size_t rank = 0; rank < ranks; ++rank) {
        for (std::size_t i = first; i < end; ++i) {
            engine::Node* node = members[i - first];
            auto* rect = node ? node->GetComponent<engine::RectTransform>() : nullptr;
            const std::vector<Place>& places = flexible[i].places;
            if (!rect || places.empty()) continue;
            // The pivot stays (a held arrow shrinks about its middle); the offset is the anchored corner's.
            const Place& place = places[std::min(rank, places.size() - 1)];
            rect->SetAnchor(place.anchor);
            const engine::Vec2 shift = rect->Pivot() - place.anchor, size = rect->SizeDelta();
            rect->SetAnchoredPosition(place.offset + engine::Vec2{shift.x * size.x, shift.y * size.y});
            placed[i] = FullFootprint(*node);
        }
        if (Clear(first, end, others, obstacles)) break;  // else the last rank stands
    }
    return end;
}
