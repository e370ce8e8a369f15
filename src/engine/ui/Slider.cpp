/*
 * Holds a value in a range and maps it to and from a position along the widget. Pointer input
 * becomes a share of the rectangle, then a value through SetNormalizedValue, and Set is the one
 * place that stores it and raises the signal. Arrange goes the other way, writing the share into
 * the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {
namespace {

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

float Slider::Clamped(float v) const {
    // Ordering the bounds first lets a range run downwards, such as 10 to 0.
    v = Clamp(v, std::fmin(minValue, maxValue), std::fmax(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    // An unchanged value stops here, so a listener that sets the same value again does not loop.
    if (next == value) return;
    value = next;
    detail::SceneChanged();  // the fill and the handle move
    if (notify) onValueChanged(value);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Needed even if the value survives: 5 moves from share 0.5 to 0.25 when 0..10 becomes 0..20.
    detail::SceneChanged();
    Set(value, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers = v;
    Set(value, true);
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::FollowPointer(Vec2 windowPixels) {
    auto placement = WidgetLayout::Of(GetNode());
    if (!placement) return;
    auto local = placement->FromScreen(windowPixels);
    if (!local) return;
    const Rect& r = placement->rect;
    float share = Vertical(direction) ? (r.h > 0 ? (local->y - r.y) / r.h : 0) : (r.w > 0 ? (local->x - r.x) / r.w : 0);
    share = Clamp01(share);
    // In a RightToLeft slider, a press 30% from the left gives share 0.7.
    if (Reversed(direction)) share = 1 - share;
    SetNormalizedValue(share);
}

void Slider::Arrange(Vec2) {
    const int axis = Vertical(direction) ? 1 : 0;
    const float share = NormalizedValue();
    // Replaces the anchor on the slider's axis only, so the cross axis keeps its own setup.
    auto along = [axis](Vec2 v, float a) {
        if (axis == 0)
            v.x = a;
        else
            v.y = a;
        return v;
    };
    if (Node* f = fill.Get())
        if (auto* rt = f->GetComponent<RectTransform>()) {
            Vec2 lo = rt->AnchorMin(), hi = rt->AnchorMax();
            // Reversed, the fill hangs from the far edge: share 0.25 spans 0.75..1.
            if (Reversed(direction))
                rt->SetAnchors(along(lo, 1 - share), along(hi, 1));
            else
                rt->SetAnchors(along(lo, 0), along(hi, share));
        }
    if (Node* h = handle.Get())
        if (auto* rt = h->GetComponent<RectTransform>()) {
            const float at = Reversed(direction) ? 1 - share : share;
            // Equal anchors on the axis leave the handle's length to its sizeDelta.
            rt->SetAnchors(along(rt->AnchorMin(), at), along(rt->AnchorMax(), at));
        }
}

}  // namespace engine
