#pragma once
// Keyboard and gamepad play on a desktop: keys and pad buttons press the screens' own buttons,
// so they do exactly what a tap on the button does, sound, payment and refusal included, and
// only while that button is on screen.
//
//   Left / A, Right / D   hold the steering arrow during a cast, the walk arrow on deck
//   (pad: d-pad, left stick)
//   Space / Return (A)    the context action, while one is offered; on a popup, its button
//                         marked KeyShortcut::Role::Confirm (the result's OK)
//   Escape (B)            the top popup's button marked Role::Close, or its close button
//                         "ClickClose" / "Hide"; a popup without one ignores it
//
// On a popup the arrows (d-pad, left stick) light its buttons one by one and confirm presses the
// lit one (see PopupFocus); with none lit, confirm presses the marked button.
//
// While a popup or the dialog is open only its own keys act; while the advertisement overlay
// shows nothing does. Of two directions held at once the later one wins; letting go of it
// hands the hold back to the other. While a pad is connected the action button shows the pad's
// A on `padHint`.
#include <vector>

#include "economy/KeyShortcut.h"
#include "economy/PopupFocus.h"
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
    /// The pad's button mark on the action button; shown while a pad is connected.
    engine::NodeRef padHint;

    void Update() override;
    /// Releases whatever a key still holds.
    void OnDisable() override;

    /// The shown popup drawn last (of the top canvas that shows one), or nullptr.
    ViewBase* TopPopup() const;

private:
    struct Side {
        int direction;
        engine::ComponentRef<engine::HoldButton> DesktopControls::*steer;
        engine::ComponentRef<engine::HoldButton> DesktopControls::*walk;
    };

    void UpdateDirections(bool blocked);
    /// The arrow of `side` that is on screen now (steering during a cast, walking on deck).
    engine::HoldButton* ArrowOf(const Side& side) const;
    void Press(const Side& side);
    void ReleaseHeld();
    void PopupKeys(ViewBase& popup);
    /// The focus step asked this frame, or {0, 0}.
    engine::Vec2 Aim();

    Side sides[2] = {
        {-1, &DesktopControls::steerLeft, &DesktopControls::walkLeft},
        {+1, &DesktopControls::steerRight, &DesktopControls::walkRight},
    };
    /// Whether the pad held each side last frame: a stick has no press of its own.
    bool padHeld[2] = {};
    /// The same for the four aims of the focus on a popup: left, right, up, down.
    bool padAimed[4] = {};
    PopupFocus focus;
    engine::ComponentRef<ViewBase> focusOn;
    /// Sides whose key is down, in the order they went down; the last one holds its arrow.
    std::vector<const Side*> down;
    engine::ComponentRef<engine::HoldButton> held;
    const Side* heldSide = nullptr;
};

/// The top popup's button that keys of `role` press, or nullptr: a marked button first, then
/// for Close the conventional close buttons "ClickClose" and "Hide". Only active, interactable
/// buttons count.
engine::Button* KeyButton(ViewBase& popup, KeyShortcut::Role role);
