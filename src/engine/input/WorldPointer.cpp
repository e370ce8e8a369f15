/*
 * Delivers pointer events to the components of world nodes. A Down picks a node and stores it
 * under the pointer's id, the matching Up goes to that stored node without a new pick, and presses
 * still held after the events get a drag. Presses and hooks live in function statics; Reset clears
 * the presses alone, so the hooks stay set.
 */
#include "engine/input/WorldPointer.h"

#include <map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

struct Press {
    // Held as a reference because the node may go away during the press; it is tested before each
    // use.
    NodeRef node;
    bool fresh = true;  // pressed this frame: no drag until the next one
};

struct Hooks {
    WorldPointer::Picker picker;
    WorldPointer::ScreenToWorld screenToWorld;
    WorldPointer::WidgetTest widgetTest;
};

Hooks& H() {
    static Hooks hooks;
    return hooks;
}

std::map<int, Press>& Presses() {
    static std::map<int, Press> presses;
    return presses;
}

enum class Call { Down, Up, Drag };

// Components added or removed by a handler take effect for the next call.
void Send(Node& node, Call call) {
    std::vector<Component*> targets;
    for (auto& c : node.Components()) targets.push_back(c.get());
    for (Component* c : targets) {
        if (!c->IsActiveAndEnabled()) continue;
        if (call == Call::Down) c->OnMouseDown();
        if (call == Call::Up) c->OnMouseUp();
        if (call == Call::Drag) c->OnMouseDrag();
    }
}

// The camera tagged "MainCamera", else the first to draw.
std::optional<Vec2> MainCameraPoint(Vec2 pixels) {
    const auto cameras = Camera::AllByDepth();
    if (cameras.empty()) return std::nullopt;
    Camera* main = cameras.front();
    for (Camera* c : cameras)
        if (c->GetNode().CompareTag("MainCamera")) {
            main = c;
            break;
        }
    return main->ScreenToWorldPoint(pixels).xy();
}

Node* Pick(Vec2 pixels) {
    auto& h = H();
    if (!h.picker) return nullptr;
    // Widgets are asked first, in window pixels, so a press they take never reaches the picker.
    if (h.widgetTest && h.widgetTest(pixels)) return nullptr;
    auto world = h.screenToWorld ? h.screenToWorld(pixels) : MainCameraPoint(pixels);
    if (!world) return nullptr;
    Node* node = h.picker(*world);
    // An inactive node counts as a miss, and no press is stored for it.
    return node && node->ActiveInHierarchy() ? node : nullptr;
}

}  // namespace

void WorldPointer::SetPicker(Picker picker) { H().picker = std::move(picker); }
void WorldPointer::SetScreenToWorld(ScreenToWorld convert) { H().screenToWorld = std::move(convert); }
void WorldPointer::SetWidgetTest(WidgetTest test) { H().widgetTest = std::move(test); }

void WorldPointer::Dispatch() {
    auto& presses = Presses();
    for (const PointerEvent& e : Input::PointerEvents()) {
        if (e.action == PointerAction::Down) {
            if (Node* node = Pick(e.position)) {
                // Stored before the handlers run; a second Down of the same pointer replaces the
                // earlier press.
                presses[e.pointerId] = Press{node->Ref()};
                Send(*node, Call::Down);
            }
        } else if (e.action == PointerAction::Up) {
            auto it = presses.find(e.pointerId);
            if (it == presses.end()) continue;
            NodeRef ref = it->second.node;
            // Dropped before the handlers run, so the iterator is finished with by then.
            presses.erase(it);
            if (Node* node = ref.Get()) Send(*node, Call::Up);
        }
    }
    // Collected first and sent afterwards, so handlers cannot disturb the walk over the map.
    std::vector<NodeRef> dragged;
    for (auto it = presses.begin(); it != presses.end();) {
        if (!it->second.node) {
            it = presses.erase(it);
            continue;
        }
        // A press made in frame 1 only loses its fresh mark here and gets its first drag in frame
        // 2. One that also lifts in frame 1 is already gone and gets none.
        if (!it->second.fresh) dragged.push_back(it->second.node);
        it->second.fresh = false;
        ++it;
    }
    for (auto& ref : dragged)
        if (Node* node = ref.Get()) Send(*node, Call::Drag);
}

void WorldPointer::Reset() { Presses().clear(); }

}  // namespace engine
