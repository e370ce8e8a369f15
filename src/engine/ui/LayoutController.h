#pragma once
// A widget component that arranges its node's children (lists, grids, slider parts, scroll
// clamping). The layout pass calls Arrange on a node before placing the node itself, so the
// controller may also fit its own size; it runs in every layout pass, headless included.
// Hit tests reuse a pass while nothing changed: a setting that changes the arrangement counts
// itself (detail::SceneChanged or detail::SetCounted, as the engine's controllers do).
#include "engine/core/Math.h"

namespace engine {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    /// `parentSize`: the parent rectangle's size in canvas units.
    virtual void Arrange(Vec2 parentSize) = 0;
};

}  // namespace engine
