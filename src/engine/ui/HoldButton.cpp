/*
 * Turns presses into paired hold signals, with a flag that drops repeats.
 */
#include "engine/ui/HoldButton.h"

namespace engine {

void HoldButton::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (held || !IsInteractable()) return;
    // Set before the signal fires, so handlers already see IsHeld as true.
    held = true;
    onHold(true);
}

void HoldButton::OnPointerUp(const PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (!held) return;
    held = false;
    onHold(false);
}

void HoldButton::OnDisable() {
    Selectable::OnDisable();
    held = false;
}

}  // namespace engine
