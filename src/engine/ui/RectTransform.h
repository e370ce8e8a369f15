#pragma once
// Layout rectangle of a widget node, relative to its parent's rectangle (or the canvas).
//
// Anchors are fractions of the parent rectangle (0,0 bottom-left .. 1,1 top-right); when the
// two anchors differ, the widget stretches with its parent. The node's local position x, y is
// the pivot's offset from the anchor point (canvas units, y up), so node tweens move widgets,
// and the node's local scale and z rotation act about the pivot. Size = the anchors' span of the
// parent plus sizeDelta. A widget node without a RectTransform fills its parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRevision.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max) {
        detail::SetCounted(anchorMin, min);
        detail::SetCounted(anchorMax, max);
    }
    /// Both anchors at one point of the parent: a fixed-size widget.
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    /// Fraction of the own rectangle, (0.5, 0.5) the centre.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { detail::SetCounted(pivot, value); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { detail::SetCounted(sizeDelta, value); }

    /// The node's local x, y.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);

    /// Own size for a parent of `parentSize` canvas units.
    Vec2 SizeIn(Vec2 parentSize) const;
    /// Makes the size `size` for a parent of `parentSize`, whatever the anchors.
    void SetSizeIn(Vec2 parentSize, Vec2 size);

    /// Convenience for builders: anchored at `anchor` with pivot there too, `size` big, offset.
    RectTransform& Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// Fills the parent, inset by `inset` canvas units on every side.
    RectTransform& Stretch(float inset = 0);

private:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
};

}  // namespace engine
