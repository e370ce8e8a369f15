#pragma once
// Keyboard and pad focus inside a popup, so a player without a mouse reaches every button of it
// (the shop's cards, the album's tabs and boxes, the settings' switches): the arrows, the d-pad
// or the left stick move a light from button to button by where they sit on screen, and confirm
// presses the lit one, the very button a tap would press.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"

class ViewBase;

class PopupFocus {
public:
    /// Lights the nearest usable button of `popup` in `direction` (window pixels: y down) from
    /// the lit one; the first step lights the popup's first usable button.
    void Step(ViewBase& popup, engine::Vec2 direction);
    /// The lit button while it is still usable and part of `popup`, else nullptr.
    engine::Button* Lit(ViewBase& popup) const;
    /// Forgets the light (the popup closed).
    void Clear();

private:
    void Light(engine::Button& button);

    engine::ComponentRef<engine::Button> lit;
    /// Where the lit button stood: a switch swaps its look under the light, and the next step
    /// goes on from there.
    std::optional<engine::Vec2> litAt;
    engine::NodeRef light;
};
