#include "economy/DesktopControls.h"

#include <initializer_list>
#include <string>

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "ui/Tips.h"
#include "economy/MainView.h"

namespace {

bool AnyKeyDown(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (engine::Input::GetKeyDown(key)) return true;
    return false;
}

// A key lifted, or a button that went off screen under it (a cast began or ended): the button
// hears its release, so nothing keeps walking or steering.
void Release(engine::ComponentRef<engine::HoldButton>& held) {
    if (auto* button = held.Get()) button->onHold(false);
    held = {};
}

}  // namespace

void DesktopControls::Update() {
    if (!view) return;
    const bool blocked = Blocked();
    for (Side& side : sides) UpdateSide(side, blocked);
    if (engine::Input::GetKeyDown("Escape")) CloseTopPopup();
    if (!blocked && AnyKeyDown({"Space", "Return", "Keypad Enter"})) {
        engine::Button* button = action.Get();
        if (button && button->IsInteractable() && view->actionIndex > 0) button->onClick();
    }
}

void DesktopControls::OnDisable() {
    for (Side& side : sides) Release(side.held);
}

void DesktopControls::UpdateSide(Side& side, bool blocked) {
    const bool keyHeld = engine::Input::GetKey(side.keys[0]) || engine::Input::GetKey(side.keys[1]);
    if (engine::HoldButton* held = side.held.Get(); held && (!keyHeld || !held->IsInteractable())) Release(side.held);
    if (side.held || blocked || !AnyKeyDown({side.keys[0], side.keys[1]})) return;
    // The steering arrow is on screen only during a cast, the walk arrow only on deck.
    for (auto member : {side.steer, side.walk}) {
        engine::HoldButton* button = (this->*member).Get();
        if (!button || !button->IsInteractable()) continue;
        side.held = this->*member;
        button->onHold(true);
        return;
    }
}

bool DesktopControls::Blocked() const {
    if (TopPopup()) return true;
    const Tips* tips = Tips::single();
    return tips && tips->DialogOpen();
}

ViewBase* DesktopControls::TopPopup() const {
    const MainView* main = view.Get();
    ViewBase* top = nullptr;
    for (const engine::Canvas* canvas : engine::Canvas::ActiveRoots())
        for (ViewBase* popup : canvas->GetNode().GetComponentsInChildren<ViewBase>())
            if (popup != main && popup->anim && popup->Shown()) top = popup;
    return top;
}

void DesktopControls::CloseTopPopup() {
    ViewBase* top = TopPopup();
    if (!top || top->waiting) return;
    for (engine::Button* button : top->anim->GetComponentsInChildren<engine::Button>()) {
        const std::string& name = button->GetNode().Name();
        if ((name == "ClickClose" || name == "Hide") && button->IsInteractable()) {
            button->onClick();
            return;
        }
    }
    top->AnimPopupHide();
}
