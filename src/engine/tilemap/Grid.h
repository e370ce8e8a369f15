#pragma once
// The layout shared by the tile maps below it: the size of one cell in the grid node's local
// units. A z size of 0 keeps every cell on layer 0.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Grid : public Component {
public:
    Vec3 CellSize() const { return cellSize; }
    /// x and y must be greater than 0; other values are refused with a logged error.
    void SetCellSize(Vec3 value);

private:
    Vec3 cellSize{1, 1, 0};
};

}  // namespace engine
