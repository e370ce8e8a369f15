/*
 * Each frame, passes the wheel to the zoom slider and turns key or pad presses into clicks on the
 * screen's own buttons, once the screen is shown and no dialog is open.
 */
#include "scraping/ScrapeControls.h"

#include "economy/ControlInput.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "scraping/KnifeHosting.h"
#include "scraping/ScrapeView.h"
#include "ui/Tips.h"

namespace {

void Press(const engine::ComponentRef<engine::Button>& ref) {
    engine::Button* button = ref.Get();
    // A hidden or disabled button ignores its key, as it would a tap.
    if (button && button->GetNode().ActiveInHierarchy() && button->IsInteractable()) button->onClick();
}

}  // namespace

void ScrapeControls::Update() {
    const ScrapeView* screen = view.Get();
    if (!screen || !screen->Shown()) return;
    if (const Tips* tips = Tips::single(); tips && tips->DialogOpen()) return;
    KnifeHosting::WheelZoom(zoom.Get());
    if (engine::Input::GetKeyDown("N") || engine::Input::GetKeyDown("Tab") || engine::Input::GetPadButtonDown("y"))
        Press(next);
    if (ControlInput::ClosePressed()) Press(close);
}
