/*
 * Scrolls a content node vertically inside a viewport. The wheel, drags, the glide, layout and the
 * normalized position all end in MoveContent, which clamps the requested distance against a Span
 * measured just before. While a drag lasts, LateUpdate samples the content's speed; after it, the
 * same method spends that velocity as a glide until it fades or the content hits an end.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {
namespace {

// The node's rectangle in its own space for a size, pivot at the origin.
Rect OwnRect(const Node& node, Vec2 size) {
    const auto* rt = node.GetComponent<RectTransform>();
    const Vec2 pivot = rt ? rt->Pivot() : Vec2{0.5f, 0.5f};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

constexpr float StopSpeed = 1.0f;  // canvas units per second

}  // namespace

Node* ScrollRect::Viewport() const {
    Node* v = viewport.Get();
    return v ? v : &GetNode();
}

ScrollRect::Span ScrollRect::Measure(Vec2 ownSize) {
    Node* c = content.Get();
    if (!c) return {};
    Node* v = Viewport();
    // A separate viewport is sized as a child of this node, so it needs this node's own size as
    // its parent size.
    const Vec2 viewSize = v == &GetNode() ? ownSize : WidgetLayout::SizeIn(*v, ownSize);
    const Rect view = OwnRect(*v, viewSize);
    WidgetLayout::Arrange(*c, viewSize);  // the content fits its size before it is measured
    const Rect r = WidgetLayout::RectInParent(*c, view);
    return {r.y, r.y + r.h, view.y, view.y + view.h, true};
}

ScrollRect::Span ScrollRect::MeasureNow() {
    auto placement = WidgetLayout::Of(GetNode());
    // Without a placement the Span stays invalid, and MoveContent then moves nothing.
    return placement ? Measure(placement->Size()) : Span{};
}

float ScrollRect::ClampOffset(float dy, const Span& s) const {
    const float contentHeight = s.contentHi - s.contentLo;
    const float viewHeight = s.viewHi - s.viewLo;
    if (contentHeight <= viewHeight) return s.viewHi - s.contentHi;  // a short list sits at the top
    // The lower bound keeps the content's top from sinking below the view's top, the upper one its
    // bottom from rising above the view's bottom. For a view of -400..0 and content of -1000..0,
    // dy may be 0 to 600.
    return Clamp(dy, s.viewHi - s.contentHi, s.viewLo - s.contentLo);
}

float ScrollRect::MoveContent(float dy, const Span& span) {
    Node* c = content.Get();
    if (!c || !span.valid) return 0;
    const float moved = ClampOffset(dy, span);
    if (moved != 0) {
        Vec3 p = c->LocalPosition();
        c->SetLocalPosition({p.x, p.y + moved, p.z});
    }
    return moved;
}

float ScrollRect::VerticalNormalizedPosition() {
    const Span s = MeasureNow();
    const float range = (s.contentHi - s.contentLo) - (s.viewHi - s.viewLo);
    if (!s.valid || range <= 0) return 1;
    return Clamp01((s.viewLo - s.contentLo) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const Span s = MeasureNow();
    const float range = (s.contentHi - s.contentLo) - (s.viewHi - s.viewLo);
    // Content shorter than the view has a negative range, taken as 0 here; ClampOffset then aligns
    // it to the top whatever the position.
    const float targetLo = s.viewLo - Clamp01(position) * std::fmax(range, 0.0f);
    MoveContent(targetLo - s.contentLo, s);
}

void ScrollRect::ScrollToTop() {
    velocity = 0;
    SetVerticalNormalizedPosition(1);
}

std::optional<float> ScrollRect::PointerY(Vec2 windowPixels) const {
    auto placement = WidgetLayout::Of(*Viewport());
    if (!placement) return std::nullopt;
    auto local = placement->FromScreen(windowPixels);
    if (!local) return std::nullopt;
    return local->y;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    Node* c = content.Get();
    // From the press, so the list keeps to the finger across the drag threshold.
    auto y = PointerY(e.pressPosition);
    if (!c || !y) return;
    dragging = true;
    velocity = 0;
    dragStartPointer = *y;
    dragStartContent = lastDragY = c->LocalPosition().y;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    Node* c = content.Get();
    auto y = PointerY(e.position);
    if (!dragging || !c || !y) return;
    // Worked out from the start of the drag rather than the last event, so a pointer that
    // overshoots an end must come back by the same distance before the list moves again.
    const float wanted = dragStartContent + (*y - dragStartPointer);
    MoveContent(wanted - c->LocalPosition().y, MeasureNow());
}

// The velocity stays as sampled, for LateUpdate to glide on.
void ScrollRect::OnEndDrag(const PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(const PointerEventData& e) {
    velocity = 0;
    MoveContent(-e.scroll * scrollSensitivity, MeasureNow());
}

void ScrollRect::Arrange(Vec2 parentSize) {
    const Span span = Measure(WidgetLayout::SizeIn(GetNode(), parentSize));
    // Asking for 0 moves the content only if it is out of bounds, for example after it shrank; a
    // glide from before that is dropped.
    if (MoveContent(0, span) != 0) velocity = 0;
}

void ScrollRect::LateUpdate() {
    Node* c = content.Get();
    const float dt = Time::UnscaledDeltaTime();
    if (!c || dt <= 0) return;
    const float y = c->LocalPosition().y;
    if (dragging) {
        // Blends in a share of dt * 10, capped at 1, so one jerky frame counts little. Frames
        // without movement pull the velocity towards 0, so holding still before letting go
        // prevents a glide.
        velocity = Lerp(velocity, (y - lastDragY) / dt, std::fmin(1.0f, dt * 10));
        lastDragY = y;
        return;
    }
    if (!inertia || std::fabs(velocity) < StopSpeed) {
        velocity = 0;
        return;
    }
    const float wanted = velocity * dt;
    if (MoveContent(wanted, MeasureNow()) != wanted) velocity = 0;  // ran into an end
    // Raising to dt makes the slowdown independent of the frame rate: at 0.135, 13.5% of the speed
    // is left after one second.
    velocity *= std::pow(deceleration, dt);
}

}  // namespace engine
