#pragma once
// Keeps a popup's panel inside the screen. A panel is drawn at its authored size while the canvas
// has room for it. On a canvas made small by a large interface size or a narrow window, a panel
// that reflows first gives up size, down to its `smallest`, and its children anchored to its
// edges follow (a list gets shorter and scrolls, a grid takes fewer columns); only then, or at
// once for a panel without a smallest size, does it rest at the largest scale that still leaves
// its rim (and the close button overhanging it) on screen. The grow and shrink of a popup scale
// relative to that rest; a canvas that changes while the popup is up refits it at once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}

class PopupFit : public engine::Component {
public:
    /// Canvas units between the panel's rim and the screen's edges: the close button's overhang
    /// and a gap.
    static constexpr float Edge = 40;

    /// The least size the panel reflows to before it shrinks; zero on an axis: it never reflows
    /// on that axis.
    engine::Vec2 smallest{};
    /// Told the panel's new size whenever it reflows, for children that cannot follow by their
    /// anchors alone.
    std::function<void(engine::Vec2 size)> reflowed;

    /// The scale `panel` rests at on the current canvas (1 without a PopupFit), its size reflowed
    /// first; the caller is about to set the scale, so the fit remembers it.
    static float Rest(engine::Node& panel);

    void LateUpdate() override;

private:
    /// Reflows the panel to the canvas and returns the scale it rests at.
    float Fit();

    float applied = 1;
    engine::Vec2 authored{};
};
