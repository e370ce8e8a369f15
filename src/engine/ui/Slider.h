#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the widget while
// interactable, or by code. The fill widget grows from the start edge to the value and the
// handle widget sits at the value; both are laid out in every layout pass.
#include "engine/core/Node.h"
#include "engine/core/NodeRef.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/Signal.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public LayoutController {
public:
    /// Raised with the new value whenever it changes, by the pointer or by SetValue.
    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Clamped to the range (and rounded with whole numbers); raises onValueChanged if it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// Changing the range clamps the value again (and reports a change).
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    /// The value as a share of the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection d) { detail::SetCounted(direction, d); }
    /// Child widgets driven by the value; either may be left unset.
    void SetFillRect(Node* node) {
        fill = node ? node->Ref() : NodeRef{};
        detail::SceneChanged();
    }
    void SetHandleRect(Node* node) {
        handle = node ? node->Ref() : NodeRef{};
        detail::SceneChanged();
    }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void Arrange(Vec2 parentSize) override;

private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void FollowPointer(Vec2 windowPixels);

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    NodeRef fill;
    NodeRef handle;
};

}  // namespace engine
