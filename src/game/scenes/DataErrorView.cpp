/*
 * Builds a popup whose single action is to quit, and runs it. Show puts the message in the label
 * and opens the popup; from then on Update turns a confirm or close press into the quit button's
 * onClick, which leads to ClickQuit. Keys and taps therefore share one path, and a handler added
 * to the button serves both.
 */
#include "scenes/DataErrorView.h"

#include "economy/ControlInput.h"
#include "engine/app/Application.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/LocalTxt.h"
#include "localization/StartupTexts.h"
#include "services/GameCalls.h"
#include "ui/UiKit.h"

void DataErrorView::Show(const std::string& mes) {
    if (errorTxt) errorTxt->SetText(mes);
    AnimPopupShow();
    GameCalls::Sound("PopOff");
}

void DataErrorView::ClickQuit() {
    if (auto* app = engine::Application::Current()) app->Quit(1);
}

void DataErrorView::Update() {
    // The Shown test is essential: without it, a confirm press while the popup is hidden would end
    // the game.
    if (!Shown() || !(ControlInput::ConfirmPressed() || ControlInput::ClosePressed())) return;
    if (engine::Button* quit = btnQuit.Get()) quit->onClick();
}

// Shown is tested because the label keeps its last text after the popup is hidden.
std::string DataErrorView::Message() const { return Shown() && errorTxt ? errorTxt->GetText() : std::string{}; }

DataErrorView& BuildDataErrorView(engine::Node& canvas) {
    // The table itself may be what is defective: every text here carries its English too.
    const UiKit::PopupParts parts =
        UiKit::Popup(canvas, "DataErrorView", {1400, 760}, StartupTexts::ErrorTitle.chinese);
    // The popup is created with the Chinese title, then the text node is found by its path and
    // given the full localised entry; the quit button below gets the same two steps.
    LocaliseAt(parts.anim, "title/Text", StartupTexts::ErrorTitle);
    auto& view = parts.root.AddComponent<DataErrorView>();
    view.content = parts.content.Ref();
    view.anim = parts.anim.Ref();

    // From the bottom: the quit button, a clear gap, the hint, then the message up to the title.
    engine::Node& message = UiKit::Box(parts.anim, "message", {0.5f, 0.5f}, {1220, 320}, {0, 60});
    view.errorTxt = &UiKit::Label(message, "errorTxt", "", 36);
    view.errorTxt->SetWrap(true);
    engine::Node& hint = UiKit::Box(parts.anim, "hint", {0.5f, 0}, {1220, 60}, {0, 200});
    Localise(UiKit::Label(hint, "Text", StartupTexts::ErrorHint.chinese, 32), StartupTexts::ErrorHint);
    auto& quit =
        UiKit::PrimaryButton(parts.anim, "btnQuit", StartupTexts::QuitGame.chinese, {0.5f, 0}, {360, 110}, {0, 60});
    LocaliseAt(quit.GetNode(), "Text", StartupTexts::QuitGame);
    // The handler holds the view by reference, so the view must live as long as the button can be
    // clicked.
    UiKit::ClickSound(quit).onClick.Add([&view] { view.ClickQuit(); });
    view.btnQuit = RefTo(quit);
    return view;
}
