#pragma once
// The settings popup's display rows: the interface size (− and + in steps of ten percent),
// calmer motion and high contrast, each a button pair like the sound switches. They act on
// DisplaySettings at once and show its state whenever the popup opens. A window too narrow for
// the chosen size uses less of it; the row then says so under its caption, while the choice
// stays stored for a wider window.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Text.h"

namespace engine {
class Node;
}

class DisplayRows : public engine::Component {
public:
    engine::ComponentRef<engine::Text> scaleValue;
    /// The size's caption, raised to make room for the hint under it.
    engine::NodeRef scaleCaption;
    /// The line under the caption naming the largest size the window allows; hidden when the
    /// whole choice is used.
    engine::ComponentRef<engine::Text> scaleHint;
    /// The − and + buttons of the size.
    std::array<engine::NodeRef, 2> scaleButtons;
    /// Element 0: the look of the switch when on; element 1: when off.
    std::array<engine::NodeRef, 2> calmSwitchs;
    std::array<engine::NodeRef, 2> contrastSwitchs;

    void OnEnable() override;
    /// Follows a resized window at once while the popup is up.
    void Update() override;
    /// `step` −1 one size smaller, +1 one larger.
    void ClickUiScale(int step);
    void ClickCalmMotion(bool on);
    void ClickHighContrast(bool on);
    void Refresh();

private:
    void ShowScale(int chosen, int used);

    int shownChosen = 0;
    int shownUsed = 0;
};

/// The three rows under `panel`, the first centred at `top`, each `step` below the last.
DisplayRows& BuildDisplayRows(engine::Node& panel, float top, float step);
