#pragma once
// Stacks the active children top to bottom with a gap, inside padding; by default stretches
// them to the node's width and makes the node as tall as the stack (list content of a scroll
// view). Children keep their own height and pivot; their anchors and position are driven.
#include "engine/core/Component.h"
#include "engine/core/SceneRevision.h"
#include "engine/ui/LayoutController.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class VerticalLayout : public Component, public LayoutController {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { detail::SetCounted(spacing, value); }
    Padding GetPadding() const { return padding; }
    void SetPadding(Padding value) {
        padding = value;
        detail::SceneChanged();
    }
    /// Children as wide as the node minus padding (else centred at their own width).
    void SetStretchWidth(bool value) { detail::SetCounted(stretchWidth, value); }
    /// The node's height follows the stack.
    void SetFitHeight(bool value) { detail::SetCounted(fitHeight, value); }

    void Arrange(Vec2 parentSize) override;

private:
    float spacing = 8;
    Padding padding;
    bool stretchWidth = true;
    bool fitHeight = true;
};

}  // namespace engine
