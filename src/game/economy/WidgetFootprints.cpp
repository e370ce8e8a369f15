/*
 * Keeps one window-pixel box per panel child and does as little work as it can to refresh it. Of
 * has three paths: reuse while the pointer revision stands, compare node by node when it has
 * moved, or measure everything when the panels, child count or canvas differ. Measuring walks a
 * widget's tree down from its panel's placement, joins the boxes of what draws and records each
 * visited node; comparing walks in that same order with two cursors. Panels must therefore be
 * placed before their children are measured.
 */
#include "economy/WidgetFootprints.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace {

using Measured = WidgetFootprints::Measured;
using Seen = WidgetFootprints::Seen;
using Still = WidgetFootprints::Still;

bool Empty(const engine::Rect& r) { return r.w <= 0 || r.h <= 0; }

// Touching edges count as no overlap and give an empty rectangle, which Union then ignores. For
// example {0, 0, 100, 50} and {80, 10, 60, 100} meet in {80, 10, 20, 40}.
engine::Rect Intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Still StillOf(const engine::Node& node) {
    return {&node, node.LocalPosition(), node.LocalEulerAngles(), node.LocalScale()};
}

// A node no widget pass has placed yet is marked as the drawing pass would mark it; one whose
// moves count as drawing changes only is kept in `still`, to be looked at.
void Watch(engine::Node& node, bool pointerBelow, std::vector<Still>& still) {
    if (!node.PlacedAsWidget()) node.MarkPlacedAsWidget(pointerBelow);
    if (!node.MovesPointerTargets()) still.push_back(StillOf(node));
}

// An inactive node leaves one entry and no parts, and Unchanged reads it back the same way; the
// two must stay in step or the cursors drift apart.
void Record(const engine::Node& node, Measured& m) {
    Seen seen{.node = &node, .active = node.ActiveSelf()};
    if (seen.active) {
        seen.position = node.LocalPosition();
        seen.euler = node.LocalEulerAngles();
        seen.scale = node.LocalScale();
        seen.rect = node.GetComponent<engine::RectTransform>();
        if (seen.rect) {
            seen.anchorMin = seen.rect->AnchorMin();
            seen.anchorMax = seen.rect->AnchorMax();
            seen.pivot = seen.rect->Pivot();
            seen.sizeDelta = seen.rect->SizeDelta();
        }
        seen.children = node.Children().size();
        seen.components = node.Components().size();
        for (const auto& c : node.Components()) m.parts.emplace_back(c.get(), c->IsDestroyed());
    }
    m.seen.push_back(seen);
}

// Collect, recording and watching each node on the way; `arranged`: a layout of the parent
// places it. Returns whether anything that may take the pointer moves with the node, as the
// drawing pass finds it.
bool CollectWatched(engine::Node& node, const engine::WidgetPlacement& placed, engine::Rect& box, bool arranged,
                    Measured& m) {
    Record(node, m);
    bool pointerBelow = arranged, draws = false;
    node.ForEachComponent<engine::Graphic>([&](const engine::Graphic& g) {
        draws = true;
        pointerBelow = pointerBelow || g.RaycastTarget();
    });
    if (draws) box = WidgetFootprints::Union(box, placed.ScreenBounds());
    const bool masks = node.GetComponent<engine::RectMask>() != nullptr;
    const bool arranges = node.GetComponent<engine::LayoutController>() != nullptr;
    m.arranged = m.arranged || arranges;
    engine::Rect inside{};
    for (engine::Node* child : node.Children()) {
        if (!child->ActiveSelf()) {
            Record(*child, m);
            continue;
        }
        // The call stands alone in the condition so that each active child is walked even once
        // pointerBelow is true; placed after it with || it would leave later children unmeasured.
        if (CollectWatched(*child, engine::WidgetLayout::Child(placed, *child), masks ? inside : box, arranges, m))
            pointerBelow = true;
    }
    // A mask's children were gathered apart in `inside`, so what is scrolled out of the mask's own
    // bounds does not widen the box.
    if (masks) box = WidgetFootprints::Union(box, Intersection(inside, placed.ScreenBounds()));
    // Comes after the children because the mark needs pointerBelow from the whole subtree; `still`
    // is therefore filled children first, while `seen` is filled parents first.
    Watch(node, pointerBelow, m.still);
    return pointerBelow;
}

using Part = std::pair<const engine::Component*, bool>;

// Whether the node and what of it was measured stand as they were seen, in the order seen. On
// the way, `still` gets the nodes whose moves count as drawing changes now (a drawing pass may
// have found since that nothing under one takes the pointer).
bool Unchanged(const engine::Node& node, const Seen*& seen, const Seen* seenEnd, const Part*& part, const Part* partEnd,
               std::vector<Still>& still) {
    if (seen == seenEnd) return false;
    const Seen& s = *seen++;
    if (s.node != &node || s.active != node.ActiveSelf()) return false;
    if (!s.active) return true;
    if (!node.MovesPointerTargets()) still.push_back(StillOf(node));
    if (node.LocalPosition() != s.position || node.LocalEulerAngles() != s.euler || node.LocalScale() != s.scale)
        return false;
    // The component checks come before s.rect is read: a component that has left the node shows up
    // as a different count or pointer before the remembered RectTransform is followed.
    const auto& components = node.Components();
    if (components.size() != s.components || partEnd - part < static_cast<std::ptrdiff_t>(components.size()))
        return false;
    for (const auto& c : components) {
        if (part->first != c.get() || part->second != c->IsDestroyed()) return false;
        ++part;
    }
    if (s.rect && (s.rect->AnchorMin() != s.anchorMin || s.rect->AnchorMax() != s.anchorMax ||
                   s.rect->Pivot() != s.pivot || s.rect->SizeDelta() != s.sizeDelta))
        return false;
    if (node.Children().size() != s.children) return false;
    return std::all_of(node.Children().begin(), node.Children().end(), [&](const engine::Node* child) {
        return Unchanged(*child, seen, seenEnd, part, partEnd, still);
    });
}

// Accepts only if both cursors stop exactly at the end, so leftover records count as a change. A
// child that was hidden when measured has no records, fails at once and goes through Measure,
// which does little while it stays hidden.
bool Unchanged(const engine::Node& child, Measured& m) {
    const Seen* seen = m.seen.data();
    const Part* part = m.parts.data();
    m.still.clear();
    return Unchanged(child, seen, seen + m.seen.size(), part, part + m.parts.size(), m.still) &&
           seen == m.seen.data() + m.seen.size() && part == m.parts.data() + m.parts.size();
}

// Two hidden panels match; a hidden and a shown one do not. The matrix is compared byte by byte,
// so 0 and -0 differ, which only costs a fresh measurement.
bool SamePlacement(const std::optional<engine::WidgetPlacement>& a, const std::optional<engine::WidgetPlacement>& b) {
    if (!a || !b) return !a && !b;
    return std::memcmp(a->toCanvas.m, b->toCanvas.m, sizeof a->toCanvas.m) == 0 && a->rect == b->rect;
}

bool AllHold(const std::vector<Still>& still) {
    return std::all_of(still.begin(), still.end(), [](const Still& s) { return s.Holds(); });
}

}  // namespace

bool WidgetFootprints::Still::Holds() const {
    return node->LocalPosition() == position && node->LocalEulerAngles() == euler && node->LocalScale() == scale;
}

void WidgetFootprints::Measured::Clear() {
    still.clear();
    seen.clear();
    parts.clear();
    arranged = false;
}

// The empty checks keep a zero rectangle from pulling the box to the origin: {} with {300, 200,
// 50, 40} gives the latter, not {0, 0, 350, 240}.
engine::Rect WidgetFootprints::Union(const engine::Rect& a, const engine::Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

void WidgetFootprints::Collect(engine::Node& node, const engine::WidgetPlacement& placed, engine::Rect& box) {
    if (node.GetComponent<engine::Graphic>()) box = Union(box, placed.ScreenBounds());
    const bool masks = node.GetComponent<engine::RectMask>() != nullptr;
    // What a scrolling list holds beyond its viewport is not seen.
    engine::Rect inside{};
    for (engine::Node* child : node.Children())
        if (child->ActiveSelf()) Collect(*child, engine::WidgetLayout::Child(placed, *child), masks ? inside : box);
    if (masks) box = Union(box, Intersection(inside, placed.ScreenBounds()));
}

void WidgetFootprints::Watch(engine::Node& panel) {
    std::vector<Still> unused;
    // The :: picks the helper above, which the member of the same name hides. Nodes already placed
    // keep their mark.
    for (engine::Node* n = &panel; n; n = n->Parent()) ::Watch(*n, true, unused);
    for (engine::Node* child : panel.Children())
        if (!child->PlacedAsWidget()) child->MarkPlacedAsWidget(true);
}

void WidgetFootprints::Measure(engine::Node& child, const Panel& panel, std::size_t index) {
    Measured& m = measured[index];
    m.Clear();
    boxes[index] = {};
    if (panel.at && child.ActiveSelf())
        CollectWatched(child, engine::WidgetLayout::Child(*panel.at, child), boxes[index], panel.arranges, m);
}

// Every panel gets its new placement even after a difference is found, since Measure reads
// panel.at. `above` is rebuilt on each call and can hold a shared ancestor once per panel.
bool WidgetFootprints::PlacePanels() {
    bool same = true;
    above.clear();
    for (Panel& panel : placed) {
        auto& node = const_cast<engine::Node&>(*panel.node);
        for (engine::Node* n = &node; n; n = n->Parent()) ::Watch(*n, true, above);
        Watch(node);
        const auto at = node.ActiveInHierarchy() ? engine::WidgetLayout::Of(node) : std::nullopt;
        if (!SamePlacement(at, panel.at)) same = false;
        panel.at = at;
        panel.arranges = node.GetComponent<engine::LayoutController>() != nullptr;
    }
    return same;
}

// Only the total number of children is compared, so a child moved from one panel to another can
// pass; Unchanged then catches it by its node pointer.
bool WidgetFootprints::MeasuredFor(const std::vector<const engine::Node*>& panels, std::size_t count) const {
    if (panels.size() != placed.size() || count != measured.size()) return false;
    for (std::size_t p = 0; p < panels.size(); ++p)
        if (panels[p] != placed[p].node) return false;
    return canvas == engine::Canvas::Size() && scale == engine::Canvas::Scale();
}

// Boxes lie flat, panel after panel: with panels of 3 and 2 children, the second panel's first
// child is at index 3. The returned reference is to the stored vector, which later calls
// overwrite.
const std::vector<engine::Rect>& WidgetFootprints::Of(const std::vector<const engine::Node*>& panels) {
    std::size_t count = 0;
    for (const engine::Node* panel : panels) count += panel->Children().size();
    // Layout controllers may move widgets while they are measured; then the next call measures
    // again, as it would have without the reuse.
    const std::uint64_t before = engine::detail::HitRevision();
    const bool known = MeasuredFor(panels, count);
    // AllHold comes last because it follows stored node pointers, which the tests before it must
    // first allow.
    if (known && valid && revision == before && dropped == engine::CanvasWalk::PointerMarksDropped() &&
        AllHold(above)) {
        // Only drawing moves since: measured again are the widgets with a node that moved.
        std::size_t index = 0;
        for (const Panel& panel : placed)
            for (engine::Node* child : panel.node->Children()) {
                if (!AllHold(measured[index].still)) Measure(*child, panel, index);
                ++index;
            }
    } else if (known) {
        // Something changed somewhere: each widget is compared with what was measured.
        const bool samePlaces = PlacePanels();
        std::size_t index = 0;
        for (const Panel& panel : placed)
            for (engine::Node* child : panel.node->Children()) {
                Measured& m = measured[index];
                // Each box was built from its panel's placement, so one moved panel has all
                // widgets measured again. When Unchanged holds, the box stays and only `still` is
                // renewed.
                if (!samePlaces || m.arranged || !Unchanged(*child, m)) Measure(*child, panel, index);
                ++index;
            }
    } else {
        placed.assign(panels.size(), {});
        for (std::size_t p = 0; p < panels.size(); ++p) placed[p].node = panels[p];
        PlacePanels();
        measured.resize(count);
        boxes.assign(count, {});
        std::size_t index = 0;
        for (const Panel& panel : placed)
            for (engine::Node* child : panel.node->Children()) Measure(*child, panel, index++);
        canvas = engine::Canvas::Size();
        scale = engine::Canvas::Scale();
    }
    revision = engine::detail::HitRevision();
    dropped = engine::CanvasWalk::PointerMarksDropped();
    // If the count moved during this call, the next one cannot take the quick path and has to
    // compare or measure.
    valid = revision == before;
    return boxes;
}
