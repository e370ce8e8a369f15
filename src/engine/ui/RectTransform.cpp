/*
 * Turns anchors and sizeDelta into a size and back, and keeps the position in the node alone, so
 * there is no second copy to synchronise.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"

namespace engine {

Vec2 RectTransform::AnchoredPosition() const { return GetNode().LocalPosition().xy(); }

void RectTransform::SetAnchoredPosition(Vec2 value) {
    Vec3 p = GetNode().LocalPosition();
    GetNode().SetLocalPosition({value.x, value.y, p.z});
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return {parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

// Inverse of SizeIn: with anchors 0..1 in a parent 800 wide, a width of 300 stores a sizeDelta of
// -500.
void RectTransform::SetSizeIn(Vec2 parentSize, Vec2 size) {
    SetSizeDelta(
        {size.x - parentSize.x * (anchorMax.x - anchorMin.x), size.y - parentSize.y * (anchorMax.y - anchorMin.y)});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    SetAnchor(anchor);
    SetPivot(anchor);
    SetSizeDelta(size);
    SetAnchoredPosition(offset);
    return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    // An inset of 10 in a parent 800 wide gives 780, centred.
    SetSizeDelta({-2 * inset, -2 * inset});
    SetAnchoredPosition({});
    return *this;
}

}  // namespace engine
