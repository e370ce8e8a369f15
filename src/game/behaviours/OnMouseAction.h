#pragma once
// Raises event lists for presses on a world object that has a contact shape: down on the
// press, up on the release that ends it, drag every frame while it is held. A pointer over a
// widget (a button lying above the object) raises nothing.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class OnMouseAction : public engine::Component {
public:
    /// Handlers are added by the layout (e.g. the deck spots call PlayerMove::ClickMoveTo).
    engine::Signal<> onDown;
    engine::Signal<> onUp;
    engine::Signal<> onDrag;

    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseDrag() override;

    /// Whether a held finger, else the mouse, is over a widget; false without widgets.
    static bool IsPointerOverUI();
};
