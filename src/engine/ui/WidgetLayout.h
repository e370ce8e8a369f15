#pragma once
// Places widgets: from a canvas down to a node, running each node's layout controllers on the
// way. Works without drawing, so hit tests, the driver and tests see the same rectangles the
// screen shows.
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/WidgetPlacement.h"

namespace engine {

class Canvas;
class Node;

class WidgetLayout {
public:
    /// The canvas's own placement: the whole canvas, pivot at its centre.
    static WidgetPlacement Root(const Canvas& canvas);
    /// `child` placed inside `parent` (after the child's layout controllers ran).
    static WidgetPlacement Child(const WidgetPlacement& parent, Node& child);
    /// The same as if the child's local scale were `scale`, which it keeps.
    static WidgetPlacement Child(const WidgetPlacement& parent, Node& child, Vec3 scale);
    /// `node` placed from its canvas down; nullopt when the node is not on or below a canvas.
    static std::optional<WidgetPlacement> Of(Node& node);
    /// Centre of the node's rectangle in window pixels, for widgets; nullopt when not a widget.
    static std::optional<Vec2> ScreenCenter(const Node& node);

    /// The node's rectangle in its parent's own space for a parent rectangle `parentRect`,
    /// ignoring the node's own scale and rotation. Used by controllers.
    static Rect RectInParent(const Node& node, Rect parentRect);
    /// Runs the layout controllers of `node` for a parent of `parentSize`.
    static void Arrange(Node& node, Vec2 parentSize);
    /// The node's own size for a parent of `parentSize` (a node without RectTransform fills it).
    static Vec2 SizeIn(const Node& node, Vec2 parentSize);
};

}  // namespace engine
