#pragma once
// A vertical list: the content widget (a direct child of the viewport) moves up and down inside
// the viewport by dragging and by the mouse wheel, and keeps gliding a little after a flick. The
// content never leaves the viewport's bounds: its top stays at or above the viewport's top and,
// when it is taller than the viewport, its bottom at or below the viewport's bottom. The
// viewport is this node unless set; give it a RectMask to clip the list.
#include <optional>

#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler, public IScrollHandler, public LayoutController {
public:
    void SetContent(Node* node) {
        content = node ? node->Ref() : NodeRef{};
        detail::SceneChanged();
    }
    Node* Content() const { return content.Get(); }
    void SetViewport(Node* node) {
        viewport = node ? node->Ref() : NodeRef{};
        detail::SceneChanged();
    }
    Node* Viewport() const;

    /// 1 with the content's top at the viewport's top, 0 scrolled to the end. 1 when the
    /// content fits the viewport.
    float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    /// Same as SetVerticalNormalizedPosition(1), and stops any glide.
    void ScrollToTop();

    /// Canvas units per wheel notch.
    void SetScrollSensitivity(float units) { scrollSensitivity = units; }
    /// Whether a flick glides on; the glide slows by `decelerationRate` per second (0..1).
    void SetInertia(bool on, float decelerationRate = 0.135f) {
        inertia = on;
        deceleration = decelerationRate;
    }
    /// Canvas units per second of the current glide.
    float Velocity() const { return velocity; }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;
    void Arrange(Vec2 parentSize) override;
    void LateUpdate() override;

private:
    struct Span {
        float contentLo = 0, contentHi = 0, viewLo = 0, viewHi = 0;
        bool valid = false;
    };
    /// Content and viewport extents in the viewport's space, after their layouts ran.
    Span Measure(Vec2 ownSize);
    Span MeasureNow();
    /// Moves the content by `dy` canvas units, clamped; returns the distance actually moved.
    float MoveContent(float dy, const Span& span);
    float ClampOffset(float dy, const Span& span) const;
    std::optional<float> PointerY(Vec2 windowPixels) const;

    NodeRef content;
    NodeRef viewport;
    float scrollSensitivity = 60;
    bool inertia = true;
    float deceleration = 0.135f;
    float velocity = 0;
    bool dragging = false;
    float dragStartPointer = 0;
    float dragStartContent = 0;
    float lastDragY = 0;
};

}  // namespace engine
