/*
 * Maps the confirm and close inputs to the open dialog's buttons, once per update, unless the
 * simulated advert covers it. Confirm is tested first and wins when both arrive together.
 */
#include "ui/DialogKeys.h"

#include "economy/ControlInput.h"
#include "engine/core/Node.h"
#include "platform/SimulatedAdHost.h"
#include "ui/Tips.h"

namespace {

// Applies the conditions of a tap: a hidden or greyed button ignores the key.
bool Press(const engine::ComponentRef<engine::Button>& ref) {
    engine::Button* button = ref.Get();
    if (!button || !button->GetNode().ActiveInHierarchy() || !button->IsInteractable()) return false;
    button->onClick();
    return true;
}

}  // namespace

void DialogKeys::Update() {
    const Tips* dialog = tips.Get();
    if (!dialog || !dialog->DialogOpen() || SimulatedAdHost::OverlayShown()) return;
    if (ControlInput::ConfirmPressed())
        Press(dialog->btnOk);
    else if (ControlInput::ClosePressed())
        Press(dialog->btnNo);
}
