/*
 * Builds three settings rows on a panel, for interface scale, calm motion and high contrast, and
 * keeps them in step with DisplaySettings. BuildDisplayRows creates the widgets and stores
 * references to them in a DisplayRows component. A click writes the setting and then calls
 * Refresh, which redraws all rows from the settings rather than from the click. Update watches the
 * scale alone, as the chosen and the used value can also change without a click here.
 */
#include "ui/DisplayRows.h"

#include <fmt/format.h>

#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalRefresh.h"
#include "localization/LocalTxt.h"
#include "localization/Localised.h"
#include "ui/DisplaySettings.h"
#include "ui/UiKit.h"

namespace {

constexpr engine::Vec2 RowSize{760, 110};
constexpr engine::Vec2 CaptionSize{420, 100};
constexpr float CaptionX = 140;
// With the hint: the caption in the row's upper part, the hint under it, as wide as the room
// left of the − button.
constexpr engine::Vec2 RaisedCaptionSize{420, 62};
constexpr float RaisedCaptionY = 22;
// The width follows from the row: 760 less the − button's offset 230, its width 96 and CaptionX
// leaves 294. Adjust it when one of those changes.
constexpr engine::Vec2 HintSize{294, 40};
constexpr float HintY = -33;
constexpr int HintFontSize = 28;
constexpr engine::Color HintColour = engine::Color::Hex(0x8A5A2B);

// Adds a row centred on the panel at height `y`. Its caption box must keep the name "caption", by
// which BuildDisplayRows finds it again. The given caption is the label's first text; `key` is
// what localises it.
engine::Node& Row(engine::Node& panel, const std::string& name, const std::string& caption, std::string key, float y) {
    engine::Node& row = UiKit::Box(panel, name, {0.5f, 0.5f}, RowSize, {0, y});
    auto& label = UiKit::Label(UiKit::Box(row, "caption", {0, 0.5f}, CaptionSize, {CaptionX, 0}), "Text", caption, 44);
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    Localise(label, std::move(key));
    return row;
}

// The two looks of a switch, each a button that sets the opposite state (on first).
std::array<engine::NodeRef, 2> Switch(engine::Node& row, const std::string& field, const std::string& handler,
                                      std::function<void(bool)> click) {
    // Both looks fill the same box, so ShowLook must hide one of them.
    engine::Node& looks = UiKit::Box(row, field, {1, 0.5f}, {200, 100});
    auto& on = UiKit::PictureButton(looks, handler + "_0", "Image/ui/toggle_on", {0.5f, 0.5f}, {200, 100});
    auto& off = UiKit::PictureButton(looks, handler + "_1", "Image/ui/toggle_off", {0.5f, 0.5f}, {200, 100});
    // The look for "on" is what the player sees while the setting is on, so a click on it asks for
    // off.
    UiKit::ClickSound(on).onClick.Add([click] { click(false); });
    UiKit::ClickSound(off).onClick.Add([click] { click(true); });
    return {on.GetNode().Ref(), off.GetNode().Ref()};
}

// Expects the order that Switch returns, on before off; a look whose node is gone is skipped.
void ShowLook(const std::array<engine::NodeRef, 2>& looks, bool on) {
    if (auto* n = looks[0].Get()) n->SetActive(on);
    if (auto* n = looks[1].Get()) n->SetActive(!on);
}

}  // namespace

// The settings may have changed while the panel was hidden, so the rows are redrawn each time it
// is enabled.
void DisplayRows::OnEnable() { Refresh(); }

void DisplayRows::Update() {
    const DisplaySettings& settings = DisplaySettings::Single();
    // ShowScale stores both values it draws, so one change causes one refresh and not one in each
    // update.
    if (settings.UiScale() != shownChosen || settings.UsedScale() != shownUsed) Refresh();
}

// `step` is a direction, -1 or 1, and is multiplied by ScaleStep to give the change in percent.
void DisplayRows::ClickUiScale(int step) {
    DisplaySettings& settings = DisplaySettings::Single();
    settings.SetUiScale(settings.UiScale() + step * DisplaySettings::ScaleStep);
    Refresh();
}

void DisplayRows::ClickCalmMotion(bool on) {
    DisplaySettings::Single().SetCalmMotion(on);
    // Update does not watch this setting, so without this call the switch would keep its old look.
    Refresh();
}

void DisplayRows::ClickHighContrast(bool on) {
    DisplaySettings::Single().SetHighContrast(on);
    Refresh();
}

// Shows the chosen scale as the value, and the used one in a hint when the screen allows less.
// With 150 chosen and 120 used, the value reads 150%, the hint names 120%, and the caption moves
// up to make room. With both equal the hint is hidden and the caption goes back to the middle.
void DisplayRows::ShowScale(int chosen, int used) {
    // Stored before any widget is touched, so Update sees the values as drawn even if a widget is
    // gone.
    shownChosen = chosen;
    shownUsed = used;
    if (engine::Text* value = scaleValue.Get()) value->SetText(fmt::format("{}%", chosen));
    const bool capped = used < chosen;
    if (engine::Text* hint = scaleHint.Get()) {
        hint->GetNode().SetActive(capped);
        if (capped) hint->SetText(LocalisedFormat("uiscale_cap", "此屏幕最多 {}%", used));
    }
    if (engine::Node* caption = scaleCaption.Get())
        if (auto* rect = caption->GetComponent<engine::RectTransform>()) {
            // Size and position are set in both cases, or a caption once raised would stay up
            // after the cap has gone.
            rect->SetSizeDelta(capped ? RaisedCaptionSize : CaptionSize);
            rect->SetAnchoredPosition({CaptionX, capped ? RaisedCaptionY : 0});
        }
}

void DisplayRows::Refresh() {
    const DisplaySettings& settings = DisplaySettings::Single();
    ShowScale(settings.UiScale(), settings.UsedScale());
    // An end of the range greys its button out, as the shop greys what cannot be bought.
    const bool ends[2] = {settings.UiScale() <= DisplaySettings::MinScale,
                          settings.UiScale() >= DisplaySettings::MaxScale};
    // Index 0 is the − button and 1 the + button, in `ends` as in scaleButtons.
    for (int i = 0; i < 2; ++i)
        if (engine::Node* node = scaleButtons[i].Get())
            if (auto* button = node->GetComponent<engine::Button>()) button->SetInteractable(!ends[i]);
    ShowLook(calmSwitchs, settings.CalmMotion());
    ShowLook(contrastSwitchs, settings.HighContrast());
}

// Places the rows downwards from `top`: with top 100 and step 120 they sit at 100, -20 and -140.
// The click handlers hold a reference to the component, which lives on the same panel as the
// buttons.
DisplayRows& BuildDisplayRows(engine::Node& panel, float top, float step) {
    // On the panel itself, so the rows are its own widgets and it refreshes them as it opens.
    auto& rows = panel.AddComponent<DisplayRows>();

    engine::Node& scale = Row(panel, "uiScale", "界面大小", "uiscale", top);
    const char* signs[2] = {"−", "+"};
    // Offsets from the row's right edge: the + button sits at the edge and the − button 230 to its
    // left, with the value between them.
    const float xs[2] = {-230, 0};
    for (int i = 0; i < 2; ++i) {
        auto& button =
            UiKit::SecondaryButton(scale, fmt::format("ClickUiScale_{}", i), signs[i], {1, 0.5f}, {96, 96}, {xs[i], 0});
        const int dir = i == 0 ? -1 : 1;
        // `dir` is captured by value, so each button keeps its own direction after the loop has
        // moved on.
        UiKit::ClickSound(button).onClick.Add([&rows, dir] { rows.ClickUiScale(dir); });
        rows.scaleButtons[i] = button.GetNode().Ref();
    }
    // The text is a placeholder until ShowScale writes the chosen scale.
    auto& value = UiKit::Label(UiKit::Box(scale, "value", {1, 0.5f}, {130, 96}, {-100, 0}), "Text", "100%", 44);
    rows.scaleValue = engine::RefTo(value);
    rows.scaleCaption = scale.Find("caption")->Ref();
    engine::Node& hintBox = UiKit::Box(scale, "hint", {0, 0.5f}, HintSize, {CaptionX, HintY});
    // Starts empty, as ShowScale writes the text once the scale is capped.
    auto& hint = UiKit::Label(hintBox, "Text", "", HintFontSize, HintColour);
    hint.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    rows.scaleHint = engine::RefTo(hint);
    // Its text names a number, so it is composed again in the new language.
    OnLanguageChange(hintBox, [&rows] { rows.Refresh(); });

    engine::Node& calm = Row(panel, "calmMotion", "平缓画面", "calmmotion", top - step);
    rows.calmSwitchs = Switch(calm, "calmSwitchs", "ClickCalmMotion", [&rows](bool on) { rows.ClickCalmMotion(on); });
    engine::Node& contrast = Row(panel, "highContrast", "高对比度", "highcontrast", top - 2 * step);
    rows.contrastSwitchs =
        Switch(contrast, "contrastSwitchs", "ClickHighContrast", [&rows](bool on) { rows.ClickHighContrast(on); });
    return rows;
}
