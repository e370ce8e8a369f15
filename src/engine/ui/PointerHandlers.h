#pragma once
// What widget components implement to hear the pointer. The event system finds the receiver
// by walking up from the widget under the pointer to the first node with a component that
// implements the interface; every such component on that node is called. Calls come in the
// Input phase of the frame, before any Update.
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    /// MousePointerId or a finger id.
    int pointerId = -1;
    /// Window pixels, origin top-left, y down.
    Vec2 position;
    /// Movement since the previous event of this pointer, window pixels.
    Vec2 delta;
    /// Where the pointer went down, window pixels.
    Vec2 pressPosition;
    /// Wheel notches for OnScroll; positive scrolls up.
    float scroll = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};

/// Sent to the receiver of the press when the pointer lifts, wherever that is.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};

/// A press and release on the same receiver, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

/// Drags start once the pointer moved 10 window pixels from the press; the press then stops
/// counting as a click.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& e) = 0;
};

}  // namespace engine
