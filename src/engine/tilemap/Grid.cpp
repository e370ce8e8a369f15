/*
 * Checks a new cell size and keeps the former one when it is refused.
 */
#include "engine/tilemap/Grid.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

void Grid::SetCellSize(Vec3 value) {
    // Negated comparisons also refuse NaN in x and y.
    if (!(value.x > 0) || !(value.y > 0) || value.z < 0) {
        Log::Error("Grid on '{}': cell size ({}, {}, {}) must be greater than 0 in x and y", GetNode().Name(), value.x,
                   value.y, value.z);
        return;
    }
    cellSize = value;
}

}  // namespace engine
