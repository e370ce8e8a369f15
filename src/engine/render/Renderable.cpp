/*
 * Keeps a per-world list of enabled renderables and sorts a caller's vector for drawing. Each
 * object stores its place in listIndex, -1 when unlisted, so it can leave without a search.
 * Nothing may reorder the list itself, or those indices go wrong.
 */
#include "engine/render/Renderable.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {
namespace {

// The enabled renderables of the current world.
struct RenderableList {
    std::vector<Renderable*> items;
};

std::vector<Renderable*>& List() { return World::Get().Local<RenderableList>().items; }
std::uint64_t nextSerial = 0;

}  // namespace

Renderable::Renderable() : serial(nextSerial++) {}

Renderable::~Renderable() { Unlist(); }

const std::vector<Renderable*>& Renderable::Enabled() { return List(); }

void Renderable::SortForDrawing(std::vector<Renderable*>& items) {
    std::sort(items.begin(), items.end(), [](const Renderable* a, const Renderable* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        // std::sort is not stable, so the unique serial settles ties the same way every frame.
        return a->serial < b->serial;
    });
}

void Renderable::OnEnable() {
    if (listIndex < 0) {
        listIndex = static_cast<int>(List().size());
        List().push_back(this);
    }
    OnRenderEnable();
}

void Renderable::OnDisable() {
    Unlist();
    OnRenderDisable();
}

void Renderable::Unlist() {
    if (listIndex < 0) return;
    auto& list = List();
    Renderable* last = list.back();
    // The last item fills the gap: removing A from A, B, C leaves C, B. The last item itself is
    // simply overwritten with itself, so listIndex is reset only afterwards.
    list[static_cast<std::size_t>(listIndex)] = last;
    last->listIndex = listIndex;
    list.pop_back();
    listIndex = -1;
}

}  // namespace engine
