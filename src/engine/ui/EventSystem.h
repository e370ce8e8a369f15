#pragma once
// Turns this frame's pointer events into widget events: enter/exit as the pointer comes and
// goes, down/up/click on the widget pressed, drags past a small threshold, and the wheel on the
// widget under the mouse. Runs in the widget stage of the Input phase, before world objects see
// the pointer. Owned by UiSystem; main thread only.
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

namespace engine {

struct PointerEventData;

class EventSystem {
public:
    /// Window pixels a press must move before it becomes a drag.
    static constexpr float DragThreshold = 10.0f;

    EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    /// The live event system, or nullptr.
    static EventSystem* Current();

    /// Whether the pointer (MousePointerId or a finger listed in Input::Touches) is over a widget
    /// that takes the pointer. False when no event system exists or the finger is not down.
    static bool IsPointerOverWidget(int pointerId);
    /// The node of the topmost widget taking the pointer at window pixels, or nullptr.
    static Node* WidgetAt(Vec2 windowPixels);

    /// Delivers this frame's pointer events and the wheel. Called by the widget stage.
    void Process();

private:
    struct Pointer {
        Vec2 position;
        bool known = false;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressPosition;
        NodeRef press;
        NodeRef drag;
        std::vector<NodeRef> hovered;
    };

    void Down(Pointer& p, Node* hit, PointerEventData& data);
    void Move(Pointer& p, Node* hit, PointerEventData& data, bool isMouse);
    void Up(Pointer& p, Node* hit, PointerEventData& data);
    void Hover(Pointer& p, Node* hit, const PointerEventData& data);
    static bool StillOver(const std::vector<NodeRef>& hovered, Node* hit);

    std::map<int, Pointer> pointers;
};

}  // namespace engine
