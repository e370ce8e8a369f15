#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct Registry {
    std::vector<ComponentRef<Canvas>> canvases;
    long long nextSerial = 0;
};

// The canvases of the current world.
Registry& R() { return World::Get().Local<Registry>(); }

struct Sizing {
    float uiScale = 1;
    std::function<Vec2(float)> minimum;
};

Sizing& Z() {
    static Sizing sizing;
    return sizing;
}

bool HasCanvasAbove(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

void Canvas::SetUiScale(float factor) { detail::SetCounted(Z().uiScale, factor > 0 ? factor : 1); }

void Canvas::SetMinimumSize(Vec2 units) {
    SetMinimumSize([units](float) { return units; });
}

void Canvas::SetMinimumSize(std::function<Vec2(float aspect)> byAspect) {
    // A rule cannot be compared with the one before: every new one counts as a change.
    Z().minimum = std::move(byAspect);
    detail::SceneChanged();
}

float Canvas::EffectiveUiScale() {
    const Sizing& z = Z();
    if (z.uiScale <= 1) return z.uiScale;
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    float fit = z.uiScale;
    const Vec2 minimum = z.minimum && h > 0 ? z.minimum(w / h) : Vec2{};
    if (minimum.x > 0 && h > 0) fit = std::min(fit, w / h * ReferenceHeight / minimum.x);
    if (minimum.y > 0) fit = std::min(fit, ReferenceHeight / minimum.y);
    // The reference size itself is never taken away: growth stops, it does not turn into shrinking.
    return std::max(1.0f, fit);
}

float Canvas::Scale() { return static_cast<float>(Screen::Height()) / ReferenceHeight * EffectiveUiScale(); }

Vec2 Canvas::Size() { return {static_cast<float>(Screen::Width()) / Scale(), ReferenceHeight / EffectiveUiScale()}; }

Vec2 Canvas::CanvasToScreen(Vec2 c) {
    const float s = Scale();
    return {c.x * s, static_cast<float>(Screen::Height()) - c.y * s};
}

Vec2 Canvas::ScreenToCanvas(Vec2 p) {
    const float s = Scale();
    return {p.x / s, (static_cast<float>(Screen::Height()) - p.y) / s};
}

void Canvas::Awake() {
    serial = R().nextSerial++;
    R().canvases.push_back(RefTo(*this));
    detail::SceneChanged();
}

// A canvas shown or hidden changes what the widget pass starts from, wherever it sits.
void Canvas::OnEnable() { detail::SceneChanged(); }
void Canvas::OnDisable() { detail::SceneChanged(); }

std::vector<Canvas*> Canvas::ActiveRoots() {
    std::vector<Canvas*> out;
    ActiveRoots(out);
    return out;
}

void Canvas::ActiveRoots(std::vector<Canvas*>& out) {
    auto& list = R().canvases;
    std::erase_if(list, [](const ComponentRef<Canvas>& c) { return !c; });
    out.clear();
    for (auto& ref : list) {
        Canvas* c = ref.Get();
        if (c->IsActiveAndEnabled() && !HasCanvasAbove(c->GetNode())) out.push_back(c);
    }
    // No two canvases share a serial, so the order is total: a plain sort puts them where a
    // stable one would, without a buffer of its own.
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial < b->serial;
    });
}

}  // namespace engine
