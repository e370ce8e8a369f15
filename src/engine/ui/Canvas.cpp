#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

struct Registry {
    std::vector<ComponentRef<Canvas>> canvases;
    long long nextSerial = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

bool HasCanvasAbove(const Node& node) {
    for (const Node* n = node.Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return true;
    return false;
}

}  // namespace

float Canvas::Scale() { return static_cast<float>(Screen::Height()) / ReferenceHeight; }

Vec2 Canvas::Size() { return {static_cast<float>(Screen::Width()) / Scale(), ReferenceHeight}; }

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
}

std::vector<Canvas*> Canvas::ActiveRoots() {
    auto& list = R().canvases;
    std::erase_if(list, [](const ComponentRef<Canvas>& c) { return !c; });
    std::vector<Canvas*> out;
    for (auto& ref : list) {
        Canvas* c = ref.Get();
        if (c->IsActiveAndEnabled() && !HasCanvasAbove(c->GetNode())) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->serial < b->serial;
    });
    return out;
}

}  // namespace engine
