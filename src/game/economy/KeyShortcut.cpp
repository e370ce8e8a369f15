/*
 * Attaches a KeyShortcut to a button's node and sets both flags.
 */
#include "economy/KeyShortcut.h"

#include "engine/core/Node.h"

void AddKeyShortcut(engine::Node& buttonNode, bool close, bool confirm) {
    auto& mark = buttonNode.AddComponent<KeyShortcut>();
    mark.close = close;
    mark.confirm = confirm;
}
