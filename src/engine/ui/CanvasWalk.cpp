#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {
namespace {

struct Inherited {
    float alpha = 1;
    bool blocks = true;
    std::optional<Rect> clip;
};

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct DroppedCount {
    std::uint64_t count = 0;
};

std::uint64_t& DroppedMarks() { return World::Get().Local<DroppedCount>().count; }

// Returns whether anything that may take the pointer moves with the node: a graphic in its
// subtree that takes it (enabled or not), or a layout that places the node beside others.
bool Visit(Node& node, const WidgetPlacement& placement, Inherited in, std::vector<WidgetEntry>& out, bool arranged) {
    bool pointerBelow = arranged;
    node.ForEachComponent<CanvasGroup>([&in](CanvasGroup& g) {
        if (!g.Enabled()) return;
        in.alpha *= g.Alpha();
        in.blocks = in.blocks && g.BlocksRaycasts();
    });
    node.ForEachComponent<Graphic>([&](Graphic& g) {
        pointerBelow = pointerBelow || g.RaycastTarget();
        if (g.Enabled()) out.push_back({&g, placement, in.alpha, in.blocks, in.clip});
    });
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const Rect box = placement.ScreenBounds();
        in.clip = in.clip ? Intersect(*in.clip, box) : box;
    }
    const bool arranges = node.GetComponent<LayoutController>() != nullptr;
    for (Node* child : node.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (Visit(*child, WidgetLayout::Child(placement, *child), in, out, arranges)) pointerBelow = true;
    }
    if (node.PlacedAsWidget() && node.MovesPointerTargets() && !pointerBelow) ++DroppedMarks();
    node.MarkPlacedAsWidget(pointerBelow);
    return pointerBelow;
}

// The last pass of this world and what it saw.
struct KeptWalk {
    std::vector<WidgetEntry> entries;
    std::uint64_t revision = 0;
    std::uint64_t hitRevision = 0;
    Vec2 size;
    float scale = 0;
    bool reusable = false;
    bool reusableForHits = false;
};

void CollectInto(std::vector<WidgetEntry>& out) {
    out.clear();
    // The canvases' list keeps its room for the next pass; a pass begun inside this one (from a
    // layout) finds it taken and makes its own.
    static thread_local std::vector<Canvas*> kept;
    std::vector<Canvas*> roots;
    roots.swap(kept);
    Canvas::ActiveRoots(roots);
    for (Canvas* canvas : roots) Visit(canvas->GetNode(), WidgetLayout::Root(*canvas), {}, out, false);
    kept.swap(roots);
}

}  // namespace

std::vector<WidgetEntry> CanvasWalk::Collect() {
    std::vector<WidgetEntry> out;
    CollectInto(out);
    return out;
}

const std::vector<WidgetEntry>& CanvasWalk::Current() {
    KeptWalk& kept = World::Get().Local<KeptWalk>();
    const Vec2 size = Canvas::Size();
    const float scale = Canvas::Scale();
    if (kept.reusable && kept.revision == detail::SceneRevision() && kept.size == size && kept.scale == scale)
        return kept.entries;
    // Layout controllers may move widgets during the pass; then the next call looks again,
    // as it would have without the reuse.
    const std::uint64_t before = detail::SceneRevision(), hitsBefore = detail::HitRevision();
    CollectInto(kept.entries);  // keeps the list's room from pass to pass
    kept.revision = detail::SceneRevision();
    kept.hitRevision = detail::HitRevision();
    kept.reusable = kept.revision == before;
    kept.reusableForHits = kept.hitRevision == hitsBefore;
    kept.size = size;
    kept.scale = scale;
    return kept.entries;
}

const std::vector<WidgetEntry>& CanvasWalk::ForHits() {
    KeptWalk& kept = World::Get().Local<KeptWalk>();
    if (kept.reusableForHits && kept.hitRevision == detail::HitRevision() && kept.size == Canvas::Size() &&
        kept.scale == Canvas::Scale())
        return kept.entries;
    return Current();
}

std::uint64_t CanvasWalk::PointerMarksDropped() { return World::Exists() ? DroppedMarks() : 0; }

Node* CanvasWalk::Raycast(const std::vector<WidgetEntry>& entries, Vec2 p) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const WidgetEntry& e = *it;
        if (!e.blocksRaycasts || !e.graphic->RaycastTarget() || !e.graphic->IsActiveAndEnabled()) continue;
        if (e.clip && !e.clip->Contains(p)) continue;
        if (e.placement.ContainsScreen(p)) return &e.graphic->GetNode();
    }
    return nullptr;
}

}  // namespace engine
