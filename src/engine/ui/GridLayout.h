#pragma once
// Lays the active children out in cells of one size, left to right then top to bottom, in a
// fixed number of columns (or as many as fit the width), and by default makes the node as tall
// as the rows (album and inventory grids).
#include "engine/core/Component.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/VerticalLayout.h"

namespace engine {

class GridLayout : public Component, public LayoutController {
public:
    void SetCellSize(Vec2 value) { detail::SetCounted(cellSize, value); }
    Vec2 CellSize() const { return cellSize; }
    void SetSpacing(Vec2 value) { detail::SetCounted(spacing, value); }
    void SetPadding(Padding value) {
        padding = value;
        detail::SceneChanged();
    }
    /// 0: as many columns as fit the width.
    void SetColumns(int value) { detail::SetCounted(columns, value < 0 ? 0 : value); }
    void SetFitHeight(bool value) { detail::SetCounted(fitHeight, value); }

    void Arrange(Vec2 parentSize) override;

private:
    Vec2 cellSize{200, 200};
    Vec2 spacing{8, 8};
    Padding padding;
    int columns = 0;
    bool fitHeight = true;
};

}  // namespace engine
