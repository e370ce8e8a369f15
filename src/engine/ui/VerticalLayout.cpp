/*
 * Stacks the active children from the top down, with cursor as the distance used so far, and can
 * then fit its own height to the total.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {

void VerticalLayout::Arrange(Vec2 parentSize) {
    Node& self = GetNode();
    const float width = WidgetLayout::SizeIn(self, parentSize).x;
    float cursor = padding.top;
    int placed = 0;
    for (Node* child : self.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;  // destroyed rows leave the layout at once
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) rt = &child->AddComponent<RectTransform>();
        const Vec2 pivot = rt->Pivot();
        // Both branches anchor top and bottom at 1, so sizeDelta.y is the full height.
        const float h = rt->SizeDelta().y;
        if (placed++ > 0) cursor += spacing;
        if (stretchWidth) {
            rt->SetAnchors({0, 1}, {1, 1});
            rt->SetSizeDelta({-(padding.left + padding.right), h});
            // The position is the pivot's, not the top edge's: at cursor 10, a row 40 high with
            // pivot 0.5 gets y -30.
            rt->SetAnchoredPosition(
                {padding.left - pivot.x * (padding.left + padding.right), -cursor - (1 - pivot.y) * h});
        } else {
            rt->SetAnchors({0.5f, 1}, {0.5f, 1});
            const float w = rt->SizeDelta().x;
            rt->SetAnchoredPosition(
                {(padding.left - padding.right) * 0.5f + (pivot.x - 0.5f) * w, -cursor - (1 - pivot.y) * h});
        }
        cursor += h;
    }
    cursor += padding.bottom;
    if (fitHeight)
        if (auto* own = self.GetComponent<RectTransform>()) own->SetSizeIn(parentSize, {width, cursor});
}

}  // namespace engine
