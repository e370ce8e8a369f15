#include "economy/DesktopControls.h"

#include <algorithm>
#include <string>

#include "economy/ControlInput.h"
#include "economy/MainView.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "platform/SimulatedAdHost.h"
#include "ui/Tips.h"

namespace {

bool Usable(const engine::Button& button) { return button.GetNode().ActiveInHierarchy() && button.IsInteractable(); }

}  // namespace

// A popup's inner modal (the album's species card) comes after the popup's own buttons and is
// drawn over them, so the buttons are searched from the last: the key answers the topmost.
engine::Button* KeyButton(ViewBase& popup, KeyShortcut::Role role) {
    engine::Node* panel = popup.anim.Get();
    if (!panel) return nullptr;
    auto buttons = panel->GetComponentsInChildren<engine::Button>();
    std::reverse(buttons.begin(), buttons.end());
    for (engine::Button* button : buttons) {
        const auto* mark = button->GetNode().GetComponent<KeyShortcut>();
        if (mark && mark->Has(role) && Usable(*button)) return button;
    }
    if (role != KeyShortcut::Role::Close) return nullptr;
    for (engine::Button* button : buttons) {
        const std::string& name = button->GetNode().Name();
        if ((name == "ClickClose" || name == "Hide") && Usable(*button)) return button;
    }
    return nullptr;
}

void DesktopControls::Update() {
    if (!view) return;
    if (engine::Node* hint = padHint.Get()) {
        const bool pad = engine::Input::PadCount() > 0;
        if (hint->ActiveSelf() != pad) hint->SetActive(pad);
    }
    // The advertisement covers the game: no key reaches anything behind it.
    if (SimulatedAdHost::OverlayShown()) {
        ReleaseHeld();
        down.clear();
        return;
    }
    ViewBase* popup = TopPopup();
    if (!popup && focusOn) {
        focus.Clear();
        focusOn = {};
    }
    const Tips* tips = Tips::single();
    const bool dialog = tips && tips->DialogOpen();
    UpdateDirections(popup || dialog);
    if (dialog) return;
    if (popup) {
        PopupKeys(*popup);
        return;
    }
    if (ControlInput::ConfirmPressed()) {
        engine::Button* button = action.Get();
        if (button && button->IsInteractable() && view->actionIndex > 0) button->onClick();
    }
}

engine::Vec2 DesktopControls::Aim() {
    struct Way {
        const char* key;
        const char* pad;
        const char* axis;
        float sign;
        engine::Vec2 step;
    };
    static const Way ways[4] = {{"Left", "dpleft", "leftx", -1, {-1, 0}},
                                {"Right", "dpright", "leftx", 1, {1, 0}},
                                {"Up", "dpup", "lefty", -1, {0, -1}},
                                {"Down", "dpdown", "lefty", 1, {0, 1}}};
    engine::Vec2 aim;
    for (int i = 0; i < 4; ++i) {
        const Way& w = ways[i];
        const bool pad = engine::Input::GetPadButton(w.pad) ||
                         engine::Input::GetPadAxis(w.axis) * w.sign >= ControlInput::StickThreshold;
        if (engine::Input::GetKeyDown(w.key) || (pad && !padAimed[i])) aim = w.step;
        padAimed[i] = pad;
    }
    return aim;
}

void DesktopControls::PopupKeys(ViewBase& popup) {
    if (focusOn.Get() != &popup) {
        focus.Clear();
        focusOn = engine::RefTo(popup);
    }
    const engine::Vec2 aim = Aim();
    // A popup still growing or shrinking answers no key, as it answers no tap on its buttons.
    if (popup.waiting) return;
    if (aim.x != 0 || aim.y != 0) focus.Step(popup, aim);
    engine::Button* button = nullptr;
    if (ControlInput::ClosePressed()) {
        button = KeyButton(popup, KeyShortcut::Role::Close);
    } else if (ControlInput::ConfirmPressed()) {
        button = focus.Lit(popup);
        if (!button) button = KeyButton(popup, KeyShortcut::Role::Confirm);
    }
    if (button) button->onClick();
}

void DesktopControls::OnDisable() {
    ReleaseHeld();
    down.clear();
}

engine::HoldButton* DesktopControls::ArrowOf(const Side& side) const {
    for (auto member : {side.steer, side.walk}) {
        engine::HoldButton* button = (this->*member).Get();
        if (button && button->IsInteractable()) return button;
    }
    return nullptr;
}

void DesktopControls::Press(const Side& side) {
    engine::HoldButton* button = ArrowOf(side);
    if (!button) return;
    held = engine::RefTo(*button);
    heldSide = &side;
    button->onHold(true);
}

// A key lifted, or a button that went off screen under it (a cast began or ended): the button
// hears its release, so nothing keeps walking or steering.
void DesktopControls::ReleaseHeld() {
    if (auto* button = held.Get()) button->onHold(false);
    held = {};
    heldSide = nullptr;
}

void DesktopControls::UpdateDirections(bool blocked) {
    for (const Side& side : sides) {
        bool& padBefore = padHeld[&side - sides];
        const bool padNow = ControlInput::PadHeld(side.direction);
        const bool pressed = ControlInput::KeyPressed(side.direction) || (padNow && !padBefore);
        padBefore = padNow;
        const auto at = std::find(down.begin(), down.end(), &side);
        if (!padNow && !ControlInput::KeyHeld(side.direction) && at != down.end()) down.erase(at);
        // Keys pressed while a popup is open do not count once it closes.
        if (!blocked && pressed && at == down.end()) down.push_back(&side);
    }
    engine::HoldButton* current = held.Get();
    if (heldSide && (!current || !current->IsInteractable())) {
        // The arrow went off screen (a cast began or ended): that key is spent, as a finger
        // on a vanished arrow is; the next press of it takes the arrow now on screen.
        down.erase(std::remove(down.begin(), down.end(), heldSide), down.end());
        ReleaseHeld();
    }
    const Side* want = down.empty() ? nullptr : down.back();
    if (heldSide && heldSide != want) ReleaseHeld();
    if (!heldSide && want && !blocked) Press(*want);
}

ViewBase* DesktopControls::TopPopup() const {
    const MainView* main = view.Get();
    const auto open = [main](const ViewBase* popup) { return popup != main && popup->anim && popup->Shown(); };
    // Most frames no popup is open, or one: found without walking every canvas. Only with two
    // or more does the canvas order decide which is on top.
    ViewBase* only = nullptr;
    int shown = 0;
    for (ViewBase* popup : ViewBase::Live())
        if (!popup->IsDestroyed() && popup->GetNode().ActiveInHierarchy() && open(popup)) only = popup, ++shown;
    if (!only) return nullptr;
    const auto roots = engine::Canvas::ActiveRoots();
    if (shown <= 1) {
        for (const engine::Node* n = &only->GetNode(); n; n = n->Parent())
            for (const engine::Canvas* canvas : roots)
                if (&canvas->GetNode() == n) return only;
        return nullptr;
    }
    ViewBase* top = nullptr;
    for (const engine::Canvas* canvas : roots)
        for (ViewBase* popup : canvas->GetNode().GetComponentsInChildren<ViewBase>())
            if (open(popup)) top = popup;
    return top;
}
