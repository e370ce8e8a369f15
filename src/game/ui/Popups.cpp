/*
 * Builds the notice, settings and share popups and the tips layer out of UiKit pieces. Each popup
 * builder follows the same path: UiKit::Popup makes the frame, UiKit::AttachView adds the view,
 * and the contents go under parts.anim, the close button calling that view's closing method. The
 * settings builder also gives its view references to the switch looks and the service button,
 * whose visibility the view controls. BuildTips makes a root with its own canvas, builds the
 * waiting indicator, dialog and toast template in drawing order, and stores references to them in
 * Tips.
 */
#include "ui/Popups.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "localization/LanguageChoice.h"
#include "localization/LocalTxt.h"
#include "services/ResourceManager.h"
#include "ui/DialogKeys.h"
#include "ui/DisplayRows.h"
#include "ui/Notice.h"
#include "ui/PopupFit.h"
#include "ui/SettingView.h"
#include "ui/ShareView.h"
#include "ui/TipMotion.h"
#include "ui/Tips.h"
#include "ui/UiKit.h"

namespace {

// Above every screen of both scenes.
constexpr int TipsSortOrder = 1000;
// The settings' rows from the top down: music, sound, language, then the display rows.
constexpr float SettingsHeight = 900;
// Row centres measured from the panel's middle: 230, 110 and -10 for music, sound and language,
// then -130, -250 and -370 for the display rows. The last centre stays 80 above the lower edge at
// -450, so another row would need a taller panel.
constexpr float SettingsTop = 230;
constexpr float SettingsStep = 120;

engine::Text& Body(engine::Node& panel, const std::string& text, std::string key, engine::Vec2 size,
                   engine::Vec2 offset) {
    engine::Node& box = UiKit::Box(panel, "message", {0.5f, 0.5f}, size, offset);
    auto& label = UiKit::Label(box, "Text", text, 40);
    Localise(label, std::move(key));
    return label;
}

// One row of the settings: icon, caption and the two looks of its switch, each a button that
// sets the opposite state. Returns the two looks (on first).
std::array<engine::NodeRef, 2> SwitchRow(engine::Node& panel, const std::string& rowName, const std::string& icon,
                                         const std::string& caption, std::string captionKey, const std::string& handler,
                                         float y, std::function<void(bool)> click) {
    engine::Node& row = UiKit::Box(panel, rowName, {0.5f, 0.5f}, {760, 120}, {0, y});
    engine::Node& iconBox = UiKit::Box(row, "icon", {0, 0.5f}, {110, 110});
    UiKit::Picture(iconBox, icon).SetPreserveAspect(true);
    auto& label = UiKit::Label(UiKit::Box(row, "caption", {0, 0.5f}, {360, 110}, {140, 0}), "Text", caption, 48);
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    Localise(label, std::move(captionKey));

    // The node is named by the handler: ClickMusicSwitch gives musicSwitchs and any other handler
    // gives soundSwitchs.
    engine::Node& looks =
        UiKit::Box(row, handler == "ClickMusicSwitch" ? "musicSwitchs" : "soundSwitchs", {1, 0.5f}, {200, 100});
    // Both looks sit on the same spot, so just one may be active at a time;
    // SettingView::RefreshSwitchs sees to that on every Show and after every switch click.
    auto& on = UiKit::PictureButton(looks, handler + "_0", "Image/ui/toggle_on", {0.5f, 0.5f}, {200, 100});
    auto& off = UiKit::PictureButton(looks, handler + "_1", "Image/ui/toggle_off", {0.5f, 0.5f}, {200, 100});
    // The on look asks for off and the off look for on. Each handler keeps its own copy of click,
    // because the parameter is gone once this function returns.
    UiKit::ClickSound(on).onClick.Add([click] { click(false); });
    UiKit::ClickSound(off).onClick.Add([click] { click(true); });
    return {on.GetNode().Ref(), off.GetNode().Ref()};
}

// The language row: a caption and one button per language, each named in its own language.
void LanguageRow(engine::Node& panel, float y) {
    engine::Node& row = UiKit::Box(panel, "language", {0.5f, 0.5f}, {760, 120}, {0, y});
    engine::Node& iconBox = UiKit::Box(row, "icon", {0, 0.5f}, {110, 110});
    UiKit::Picture(iconBox, "Image/ui/icon_language").SetPreserveAspect(true);
    auto& label = UiKit::Label(UiKit::Box(row, "caption", {0, 0.5f}, {280, 110}, {140, 0}), "Text", "语言", 48);
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    Localise(label, "language");
    auto& choice = row.AddComponent<LanguageChoice>();
    choice.looks = {ResourceManager::Single().LoadSprite("Image/ui/tab"),
                    ResourceManager::Single().LoadSprite("Image/ui/tab_selected")};
    // Chinese first, as the game was written; the handler numbers them English 0, Chinese 1.
    const struct {
        int index;
        const char* name;
    } languages[] = {{1, "中文"}, {0, "English"}};
    // Tabs 170 wide and 190 apart leave 20 units between them. The first is placed at -190 and the
    // last at 0 from the row's right edge, so a third language would have to start at -380.
    float x = -190;
    for (const auto& language : languages) {
        engine::Node& tab =
            UiKit::Box(row, "ClickLanguage_" + std::to_string(language.index), {1, 0.5f}, {170, 96}, {x, 0});
        auto& back = UiKit::Picture(tab, "Image/ui/tab");
        UiKit::Label(tab, "Text", language.name, 40).SetRaycastTarget(false);
        const int index = language.index;
        // The index is copied because the loop variable ends with each turn, while choice is held
        // by reference since the component lives on the row with its tabs.
        UiKit::ClickSound(tab.AddComponent<engine::Button>()).onClick.Add([&choice, index] {
            choice.ClickLanguage(index);
        });
        // Filed by language index, not by position on screen: the Chinese tab is drawn first but
        // lands in backs[1], matching the index its click passes.
        choice.backs[index] = RefTo(back);
        x += 190;
    }
}

engine::Node& MakeTipItem(engine::Node& parent) {
    engine::Node& tip = parent.CreateChild("tip");
    // Hidden before TipMotion is attached, whose OnEnable starts the tweens and reads life, so
    // life has to be set before the tip is shown.
    tip.SetActive(false);
    tip.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {960, 110});
    auto& back = UiKit::Card(tip, {0.16f, 0.10f, 0.05f, 0.85f});
    back.SetRaycastTarget(false);  // toasts never take a press meant for the screen below
    // The group has a second job: TipMotion fades the whole tip through its alpha and skips the
    // fade when there is none.
    tip.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    tip.AddComponent<TipMotion>().life = Tips::TipLife;
    UiKit::Label(tip, "tipTxt", "", 40, engine::Color::White());
    return tip;
}

// A veil over the whole canvas with a cream panel in the middle.
engine::Node& Modal(engine::Node& parent, const std::string& name, engine::Vec2 panelSize, engine::Node*& panel) {
    // The hidden root switches the whole modal; the panel goes back through the pointer argument
    // for its contents.
    engine::Node& root = UiKit::Cover(parent, name);
    root.SetActive(false);
    // Created before the panel, so the veil is drawn beneath it.
    UiKit::Picture(UiKit::Cover(root, "veil"), "Image/ui/veil");
    panel = &UiKit::Box(root, "panel", {0.5f, 0.5f}, panelSize);
    UiKit::Sliced(*panel, "Image/ui/panel", UiKit::PanelBorder);
    // No smallest size is set, so this panel never reflows and only shrinks: 1000 by 600 on a 900
    // by 700 canvas would have room for 820 by 620 and rest at 0.82.
    panel->AddComponent<PopupFit>();
    return root;
}

}  // namespace

engine::Node& BuildNotice(engine::Node& canvasRoot) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvasRoot, "Notice", {1100, 720}, "公告");
    LocaliseAt(parts.anim, "title/Text", "notice_title");
    auto& view = UiKit::AttachView<Notice>(parts);
    Body(parts.anim,
         "欢迎登船，船长！\n撒下鱼钩，刮净鱼鳞，把鲜美的鱼肉端给码头的客人。\n鱼饵会随时间恢复，每天还会补满。\n祝你满"
         "载而归！",
         "notice_body", {900, 460}, {0, -40})
        .SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    UiKit::ClickSound(UiKit::CloseButton(parts.anim, "ClickClose")).onClick.Add([&view] { view.ClickClose(); });
    return parts.root;
}

engine::Node& BuildSettingView(engine::Node& canvasRoot) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvasRoot, "SettingView", {1000, SettingsHeight}, "设置");
    LocaliseAt(parts.anim, "title/Text", "settings_title");
    auto& view = UiKit::AttachView<SettingView>(parts);
    view.musicSwitchs = SwitchRow(parts.anim, "music", "Image/ui/icon_music", "音乐", "music", "ClickMusicSwitch",
                                  SettingsTop, [&view](bool on) { view.ClickMusicSwitch(on); });
    view.soundSwitchs = SwitchRow(parts.anim, "sound", "Image/ui/icon_sound", "音效", "sound", "ClickSoundSwitch",
                                  SettingsTop - SettingsStep, [&view](bool on) { view.ClickSoundSwitch(on); });
    LanguageRow(parts.anim, SettingsTop - 2 * SettingsStep);
    BuildDisplayRows(parts.anim, SettingsTop - 3 * SettingsStep, SettingsStep);
    auto& kefu = UiKit::SecondaryButton(parts.anim, "btnKefu", "联系客服", {0.5f, 0}, {360, 96}, {0, 30});
    LocaliseAt(kefu.GetNode(), "Text", "service");
    UiKit::ClickSound(kefu).onClick.Add([&view] { view.ClickService(); });
    // Kept so that SettingView::Show can hide the button each time the popup opens.
    view.btnKefu = kefu.GetNode().Ref();
    // Hide plays the click itself.
    UiKit::CloseButton(parts.anim, "Hide").onClick.Add([&view] { view.Hide(); });
    return parts.root;
}

engine::Node& BuildShareView(engine::Node& canvasRoot) {
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvasRoot, "ShareView", {960, 600}, "分享录屏");
    LocaliseAt(parts.anim, "title/Text", "share_title");
    auto& view = UiKit::AttachView<ShareView>(parts);
    Body(parts.anim, "录屏已保存，分享给好友一起出海吧！", "share_body", {800, 200}, {0, 30});
    auto& share = UiKit::PrimaryButton(parts.anim, "ClickShare", "分享", {0.5f, 0}, {320, 112}, {0, 60});
    LocaliseAt(share.GetNode(), "Text", "share");
    UiKit::ClickSound(share).onClick.Add([&view] { view.ClickShare(); });
    UiKit::ClickSound(UiKit::CloseButton(parts.anim, "Hide")).onClick.Add([&view] { view.Hide(); });
    return parts.root;
}

engine::Node& BuildTips() {
    engine::World::BuildScope scope;
    engine::Node& root = engine::World::Get().CreateNode("Tips");
    root.AddComponent<engine::Canvas>().SetSortOrder(TipsSortOrder);
    auto& tips = root.AddComponent<Tips>();

    engine::Node* waitPanel = nullptr;
    engine::Node& waitObj = Modal(root, "waitObj", {640, 220}, waitPanel);
    auto& waitTxt = UiKit::Label(*waitPanel, "waitTxt", "waiting...", 44);
    tips.waitObj = waitObj.Ref();
    tips.waitTxt = RefTo(waitTxt);

    engine::Node* dialogPanel = nullptr;
    engine::Node& dialogObj = Modal(root, "dialogObj", {1000, 600}, dialogPanel);
    auto& title = UiKit::Label(UiKit::Box(*dialogPanel, "title", {0.5f, 1}, {800, 110}, {0, -30}), "titleTxt", "", 56);
    auto& message =
        UiKit::Label(UiKit::Box(*dialogPanel, "message", {0.5f, 0.5f}, {840, 260}, {0, 20}), "content", "", 42);
    // Centres 400 apart and widths of 320 leave 80 units between the two buttons.
    auto& ok = UiKit::PrimaryButton(*dialogPanel, "btnOk", "", {0.5f, 0}, {320, 112}, {-200, 60});
    auto& no = UiKit::SecondaryButton(*dialogPanel, "btnNo", "", {0.5f, 0}, {320, 112}, {200, 60});
    UiKit::ClickSound(ok);
    UiKit::ClickSound(no);
    // Finds the label by the name Text and then renames it after its button, btnOk's becoming
    // btnOkTxt. It works once per button, as a second call would no longer find Text.
    auto captionOf = [](engine::Button& button) {
        engine::Node* label = button.GetNode().Find("Text");
        label->SetName(button.GetNode().Name() + "Txt");
        auto* text = label->GetComponent<engine::Text>();
        return RefTo(*text);
    };
    tips.dialogObj = dialogObj.Ref();
    tips.titleTxt = RefTo(title);
    tips.content = RefTo(message);
    tips.btnOk = RefTo(ok);
    tips.btnNo = RefTo(no);
    tips.btnOkTxt = captionOf(ok);
    tips.btnNoTxt = captionOf(no);
    root.AddComponent<DialogKeys>().tips = RefTo(tips);

    // Last, so toasts stay readable over the dialog and the waiting indicator.
    engine::Node& toasts = root.CreateChild("toasts");
    toasts.AddComponent<engine::RectTransform>().Stretch();
    engine::Node& tipObj = MakeTipItem(toasts);
    tips.tipObj = tipObj.Ref();
    tips.tipTxt = [&] {
        auto* label = tipObj.Find("tipTxt")->GetComponent<engine::Text>();
        return RefTo(*label);
    }();
    // Gives Tips the builder of the template, so tips made through it have the same name, size and
    // components.
    tips.makeTip = MakeTipItem;
    return root;
}
