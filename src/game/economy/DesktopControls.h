#pragma once
// Keyboard play on a desktop: the keys press the main screen's own buttons, so a key does
// exactly what a tap on the button there does, sound included, and only while that button is
// on screen.
//
//   Left / A, Right / D   hold the steering arrow during a cast, the walk arrow on deck
//   Space / Return        the context action, while one is offered
//   Escape                closes the popup on top (its close button "ClickClose" or "Hide")
//
// While a popup or the dialog is open only Escape acts; keys held before go on until lifted.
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
        engine::ComponentRef<engine::HoldButton> held;
    };

    void UpdateSide(Side& side, bool blocked);
    void CloseTopPopup();
    bool Blocked() const;

    Side sides[2] = {
        {{"Left", "A"}, &DesktopControls::steerLeft, &DesktopControls::walkLeft, {}},
        {{"Right", "D"}, &DesktopControls::steerRight, &DesktopControls::walkRight, {}},
    };
};
