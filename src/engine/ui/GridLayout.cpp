/*
 * Settles the column count, places each live child by its running index, then fits the height to
 * the rows; skipped children take no index, so they leave no gap.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"

namespace engine {

void GridLayout::Arrange(Vec2 parentSize) {
    Node& self = GetNode();
    const float width = WidgetLayout::SizeIn(self, parentSize).x;
    int cols = columns;
    if (cols == 0) {
        // The last column needs no gap, hence the extra spacing: 700 wide with padding 8, spacing
        // 10 and cells of 128 gives 694 / 138, five columns.
        const float room = width - padding.left - padding.right + spacing.x;
        cols = std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x))));
    }
    int index = 0;
    for (Node* child : self.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;  // destroyed rows leave the layout at once
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) rt = &child->AddComponent<RectTransform>();
        const int row = index / cols, col = index % cols;
        const Vec2 pivot = rt->Pivot();
        rt->SetAnchor({0, 1});
        rt->SetSizeDelta(cellSize);
        rt->SetAnchoredPosition({padding.left + col * (cellSize.x + spacing.x) + pivot.x * cellSize.x,
                                 -(padding.top + row * (cellSize.y + spacing.y) + (1 - pivot.y) * cellSize.y)});
        ++index;
    }
    if (fitHeight) {
        // Rounds up: 11 children in 5 columns make 3 rows, and none make 0, leaving just the
        // padding.
        const int rows = (index + cols - 1) / cols;
        const float height = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        if (auto* own = self.GetComponent<RectTransform>()) own->SetSizeIn(parentSize, {width, height});
    }
}

}  // namespace engine
