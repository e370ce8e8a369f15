#pragma once
// Keeps a popup's panel inside the screen. A panel is drawn at its authored size while the canvas
// has room for it; on a canvas made small by a large interface size or a narrow window it rests at
// the largest scale that still leaves its rim (and the close button overhanging it) on screen.
// The grow and shrink of a popup scale relative to that rest; a canvas that changes while the
// popup is up rescales it at once.
#include "engine/core/Component.h"

namespace engine {
class Node;
}

class PopupFit : public engine::Component {
public:
    /// Canvas units between the panel's rim and the screen's edges: the close button's overhang
    /// and a gap.
    static constexpr float Edge = 40;

    /// The scale `panel` rests at on the current canvas (1 without a PopupFit); the caller is
    /// about to set it, so the fit remembers it.
    static float Rest(engine::Node& panel);

    void LateUpdate() override;

private:
    float Fit() const;

    float applied = 1;
};
