/*
 * Turns the frame's pointer events into calls on handler components of the widgets under the
 * pointer. Process keeps one Pointer per id, hit-tests each event and passes it to Down, Move or
 * Up, which share the press, drag and hovered nodes stored there. Receiver picks the nearest node
 * upwards that implements an interface, and Send calls the handlers on that node. Nodes are kept
 * between events as NodeRef, because a handler may destroy them, and are looked up again before
 * use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

template <typename I>
struct Handler {
    Component* component;
    I* handler;
};

// The list is complete before the first call, so a handler that changes the node's components does
// not disturb the loop in Send.
template <typename I>
std::vector<Handler<I>> HandlersOn(Node& node) {
    std::vector<Handler<I>> out;
    for (auto& c : node.Components())
        if (c->IsActiveAndEnabled())
            if (auto* h = Node::As<I>(*c)) out.push_back({c.get(), h});
    return out;
}

// The first node from `from` upwards with a component that implements I.
template <typename I>
Node* Receiver(Node* from) {
    for (Node* n = from; n; n = n->Parent())
        for (auto& c : n->Components())
            if (c->IsActiveAndEnabled() && Node::As<I>(*c)) return n;
    return nullptr;
}

// Handlers may destroy or deactivate things; each is checked just before its call.
template <typename I, typename F>
void Send(Node* node, F call) {
    if (!node) return;
    for (const Handler<I>& h : HandlersOn<I>(*node))
        if (h.component->IsActiveAndEnabled()) call(*h.handler);
}

}  // namespace

EventSystem::EventSystem() { current = this; }

EventSystem::~EventSystem() {
    // A newer instance may have taken over; destroying the older one must leave it in place.
    if (current == this) current = nullptr;
}

EventSystem* EventSystem::Current() { return current; }

Node* EventSystem::WidgetAt(Vec2 windowPixels) { return CanvasWalk::Raycast(CanvasWalk::ForHits(), windowPixels); }

bool EventSystem::IsPointerOverWidget(int pointerId) {
    if (!current) return false;
    // The mouse has a position even with no button held; any other pointer counts only while it is
    // down.
    if (pointerId != MousePointerId && !Input::PointerHeld(pointerId)) return false;
    auto at = Input::PointerPosition(pointerId);
    return at && WidgetAt(*at) != nullptr;
}

void EventSystem::Process() {
    for (const PointerEvent& e : Input::PointerEvents()) {
        Pointer& p = pointers[e.pointerId];
        // The delta needs the previous position, so it is taken before p.position is overwritten.
        // The first event of a pointer has none and reports zero.
        PointerEventData data{e.pointerId, e.position, p.known ? e.position - p.position : Vec2{}, p.pressPosition};
        p.position = e.position;
        p.known = true;
        Node* hit = WidgetAt(e.position);
        switch (e.action) {
            case PointerAction::Down: Down(p, hit, data); break;
            case PointerAction::Move: Move(p, hit, data, e.pointerId == MousePointerId); break;
            case PointerAction::Up: Up(p, hit, data); break;
        }
        // Forgetting the id makes its next touch start with a zero delta.
        if (e.action == PointerAction::Up && e.pointerId != MousePointerId) pointers.erase(e.pointerId);
    }
    // Widgets move under a still mouse too.
    if (auto it = pointers.find(MousePointerId); it != pointers.end()) {
        Pointer& mouse = it->second;
        PointerEventData data{MousePointerId, mouse.position, {}, mouse.pressPosition};
        Hover(mouse, WidgetAt(mouse.position), data);
    }
    if (const float wheel = Input::MouseWheel(); wheel != 0) {
        PointerEventData data{MousePointerId, Input::MousePosition(), {}, {}, wheel};
        Send<IScrollHandler>(Receiver<IScrollHandler>(WidgetAt(data.position)),
                             [&](IScrollHandler& h) { h.OnScroll(data); });
    }
}

void EventSystem::Down(Pointer& p, Node* hit, PointerEventData& data) {
    // Enter handlers run before the press. For a finger this is its first hover, as Move skips
    // hovering while it is not down.
    Hover(p, hit, data);
    p.down = true;
    p.pressPosition = data.position;
    data.pressPosition = data.position;
    Node* press = Receiver<IPointerDownHandler>(hit);
    if (press) {
        Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    } else {
        // With no down handler, the click receiver becomes the press node, because Up sends a
        // click only when the press node is also the click receiver under the lifted pointer.
        press = Receiver<IPointerClickHandler>(hit);
    }
    p.press = press ? press->Ref() : NodeRef{};
    Node* drag = Receiver<IDragHandler>(hit);
    p.drag = drag ? drag->Ref() : NodeRef{};
    p.dragging = false;
    p.eligibleForClick = true;
}

void EventSystem::Move(Pointer& p, Node* hit, PointerEventData& data, bool isMouse) {
    // Measured from the press point, not the last event, so many small moves add up to a drag.
    if (p.down && p.drag && !p.dragging && Vec2::Distance(data.position, p.pressPosition) >= DragThreshold) {
        p.dragging = true;
        Send<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnBeginDrag(data); });
        // A drag that belongs to someone else (a list under a button) ends the button's press.
        if (p.press.Get() != p.drag.Get()) {
            Send<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Cleared so that Up does not send OnPointerUp again. A node that is both press and
            // drag target skips this and can still be clicked after the drag.
            p.press = {};
            p.eligibleForClick = false;
        }
    }
    if (p.dragging) Send<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    if (isMouse || p.down) Hover(p, hit, data);
}

void EventSystem::Up(Pointer& p, Node* hit, PointerEventData& data) {
    if (p.down) {
        Node* press = p.press.Get();
        Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        if (press && p.eligibleForClick && press == Receiver<IPointerClickHandler>(hit))
            Send<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (p.dragging) Send<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnEndDrag(data); });
    }
    p.down = p.dragging = p.eligibleForClick = false;
    p.press = p.drag = {};
    // A lifted finger leaves every widget; the mouse stays where it is.
    Hover(p, data.pointerId == MousePointerId ? hit : nullptr, data);
}

// Whether `hovered` holds exactly the nodes from `hit` up, all still there: then nothing
// enters or leaves. The mouse rests on the same widget most frames.
bool EventSystem::StillOver(const std::vector<NodeRef>& hovered, Node* hit) {
    std::size_t i = 0;
    for (Node* n = hit; n; n = n->Parent(), ++i)
        if (i >= hovered.size() || hovered[i].Get() != n) return false;
    return i == hovered.size();
}

// Compares the old chain of nodes with the new one, innermost first. Going from child A to its
// sibling B under P, the chains are A, P and B, P: A gets the exit, B the enter, and P neither.
// Exits run from the inside out, then enters from the outside in. The stored list is replaced
// last, since the enter test still needs the old one.
void EventSystem::Hover(Pointer& p, Node* hit, const PointerEventData& data) {
    if (StillOver(p.hovered, hit)) return;
    std::vector<NodeRef> now;
    for (Node* n = hit; n; n = n->Parent()) now.push_back(n->Ref());
    auto contains = [](const std::vector<NodeRef>& list, Node* n) {
        return std::any_of(list.begin(), list.end(), [n](const NodeRef& r) { return r.Get() == n; });
    };
    for (auto& old : p.hovered)
        if (Node* n = old.Get(); n && !contains(now, n))
            Send<IPointerExitHandler>(n, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (Node* n = it->Get(); n && !contains(p.hovered, n))
            Send<IPointerEnterHandler>(n, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    p.hovered = std::move(now);
}

}  // namespace engine
