#pragma once
// Keyboard play on a desktop: the keys press the screens' own buttons, so a key does exactly
// what a tap on the button does, sound, payment and refusal included, and only while that
// button is on screen.
//
//   Left / A, Right / D   hold the steering arrow during a cast, the walk arrow on deck
//   Space / Return        the context action, while one is offered; on a popup, its button
//                         marked KeyShortcut::Role::Confirm (the result's OK)
//   Escape                the top popup's button marked Role::Close, or its close button
//                         "ClickClose" / "Hide"; a popup without one ignores it
//
// While a popup or the dialog is open only its own keys act; while the advertisement overlay
// shows nothing does. Of two direction keys held at once the later one wins; lifting it hands
// the hold back to the other.
#include <vector>

#include "economy/KeyShortcut.h"
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/HoldButton.h"

class MainView;
class ViewBase;

class DesktopControls : public engine::Component {
public:
    engine::ComponentRef<MainView> view;
    engine::ComponentRef<engine::HoldButton> steerLeft;
    engine::ComponentRef<engine::HoldButton> steerRight;
    engine::ComponentRef<engine::HoldButton> walkLeft;
    engine::ComponentRef<engine::HoldButton> walkRight;
    engine::ComponentRef<engine::Button> action;

    void Update() override;
    /// Releases whatever a key still holds.
    void OnDisable() override;

    /// The shown popup drawn last (of the top canvas that shows one), or nullptr.
    ViewBase* TopPopup() const;

private:
    struct Side {
        const char* keys[2];
        engine::ComponentRef<engine::HoldButton> DesktopControls::*steer;
        engine::ComponentRef<engine::HoldButton> DesktopControls::*walk;
    };

    void UpdateDirections(bool blocked);
    /// The arrow of `side` that is on screen now (steering during a cast, walking on deck).
    engine::HoldButton* ArrowOf(const Side& side) const;
    void Press(const Side& side);
    void ReleaseHeld();
    void PopupKeys(ViewBase& popup);

    Side sides[2] = {
        {{"Left", "A"}, &DesktopControls::steerLeft, &DesktopControls::walkLeft},
        {{"Right", "D"}, &DesktopControls::steerRight, &DesktopControls::walkRight},
    };
    /// Sides whose key is down, in the order they went down; the last one holds its arrow.
    std::vector<const Side*> down;
    engine::ComponentRef<engine::HoldButton> held;
    const Side* heldSide = nullptr;
};

/// The top popup's button that keys of `role` press, or nullptr: a marked button first, then
/// for Close the conventional close buttons "ClickClose" and "Hide". Only active, interactable
/// buttons count.
engine::Button* KeyButton(ViewBase& popup, KeyShortcut::Role role);
