#pragma once
// Marks a popup's button as the one a key presses: Escape presses its close button, Space and
// Return its confirm button (one button may be both, as the result's OK is). DesktopControls
// presses the button itself, so a key pays, sounds and refuses exactly as a tap would. A popup
// without a marked button ignores the key.
#include "engine/core/Component.h"

class KeyShortcut : public engine::Component {
public:
    enum class Role { Close, Confirm };
    bool close = false;
    bool confirm = false;

    bool Has(Role role) const { return role == Role::Close ? close : confirm; }
};

/// Marks `buttonNode` (a node with an engine::Button) for the Escape key, the confirm keys or both.
void AddKeyShortcut(engine::Node& buttonNode, bool close, bool confirm);
