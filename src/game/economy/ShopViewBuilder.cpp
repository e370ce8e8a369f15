/*
 * Assembles the shop popup from UiKit parts and hands references to the components that drive it.
 * BuildShopView makes the popup, Tabs and Card fill the fields of the view and the card, and the
 * controller comes last, linked to the finished view. The order of tabs and pips matters, since
 * ShopView and ShopContent address them by index.
 */
#include "economy/ShopViewBuilder.h"

#include <string>

#include "economy/ShopController.h"
#include "economy/ShopView.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalRefresh.h"
#include "localization/LocalTxt.h"
#include "services/ResourceManager.h"
#include "ui/UiKit.h"

namespace {

using engine::Vec2;

// Fits the narrowest canvas (4:3 is 1440 units wide at the reference height).
constexpr Vec2 PanelSize{1300, 876};
constexpr Vec2 TabSize{270, 104};
// A tab's share of the strip, its 270 width plus a gap of 20; four take 1160 of the panel's 1300.
constexpr float TabStep = 290;
// Leaves 120 of the panel's width over, 60 on each side when centred.
constexpr Vec2 CardSize{1180, 560};
// SetProgress can fill no more than this many, so a higher progress just shows a full bar.
constexpr int Pips = 5;
constexpr float PipSize = 56;
constexpr engine::Color CardTint = engine::Color::Hex(0xFFF1D6);
constexpr engine::Color Stage = engine::Color::Hex(0xE3F6F4);

void Tabs(engine::Node& panel, ShopView& view) {
    struct Tab {
        const char* icon;
        const char* caption;
        const char* key;
    };
    // Row i becomes the button that raises OnTabSwitched(i), so the rows must keep the order of
    // ShopItemType.
    const Tab tabs[ShopItemTypeCount] = {{"Image/knife/dao_1", "刀", "tab_knife"},
                                         {"Image/rod/yugan_1", "鱼竿", "tab_rod"},
                                         {"Image/hook/yugou_1", "鱼钩", "tab_hook"},
                                         {"Image/hookMat/cailiao_1", "鱼线", "tab_line"}};
    engine::Node& strip = UiKit::Box(panel, "tabs", {0.5f, 1}, {TabStep * ShopItemTypeCount, TabSize.y}, {0, -146});
    for (int i = 0; i < ShopItemTypeCount; ++i) {
        // Half the gap goes before each tab: tab 0 starts at 10, tab 1 at 300, and tab 3 at 880,
        // ending at 1150 in the strip of 1160.
        engine::Node& tab = UiKit::Box(strip, "tabButtons_" + std::to_string(i), {0, 0.5f}, TabSize,
                                       {i * TabStep + (TabStep - TabSize.x) / 2, 0});
        auto& back = UiKit::Picture(tab, "Image/ui/tab");
        // This is the tab's background, not the equipment picture; SwitchTab swaps its sprite to
        // mark the selection.
        view.tabIcons[i] = RefTo(back);
        auto& icon = UiKit::Picture(UiKit::Box(tab, "icon", {0, 0.5f}, {76, 76}, {22, 2}), tabs[i].icon);
        icon.SetPreserveAspect(true);
        // The icon and the caption let presses through to the tab beneath them.
        icon.SetRaycastTarget(false);
        auto& caption =
            UiKit::Label(UiKit::Box(tab, "caption", {1, 0.5f}, {160, 80}, {-14, 0}), "Text", tabs[i].caption, 40);
        caption.SetRaycastTarget(false);
        Localise(caption, tabs[i].key);
        auto& button = UiKit::ClickSound(tab.AddComponent<engine::Button>());
        view.tabButtons[i] = RefTo(button);
    }
    // The order is fixed by SwitchTab, which uses index 1 for the selected tab. All tabs start
    // plain until the controller's first refresh marks one.
    view.tabSprites = {ResourceManager::Single().LoadSprite("Image/ui/tab"),
                       ResourceManager::Single().LoadSprite("Image/ui/tab_selected")};
}

// The price button: coin and price on the left of the caption, the advertisement marker on its
// corner while money is short.
void UpgradeButton(engine::Node& card, ShopContent& content) {
    auto& button = UiKit::PrimaryButton(card, "upgradeButton", "升级", {1, 0}, {440, 124}, {-50, 44});
    UiKit::ClickSound(button);
    LocaliseAt(button.GetNode(), "Text", "upgrade");
    // Relies on PrimaryButton naming its caption node "Text"; the result is used without a check.
    auto* caption = button.GetNode().Find("Text")->GetComponent<engine::RectTransform>();
    // Wide enough for the English caption, which is longer than the Chinese.
    caption->Place({1, 0.5f}, {180, 110}, {-12, 0});
    // The width of 260 holds the coin of 72 and the amount of 180 with 8 between them.
    engine::Node& price = UiKit::Box(button.GetNode(), "price", {0, 0.5f}, {260, 110}, {20, 0});
    UiKit::Picture(UiKit::Box(price, "coin", {0, 0.5f}, {72, 72}), "Image/ui/coin").SetPreserveAspect(true);
    auto& label = UiKit::MoneyLabel(UiKit::Box(price, "amount", {1, 0.5f}, {180, 110}), "priceLabel", "0", 50);
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    // Shifted 24 right and 24 up from the top right corner, so it overhangs the button. As a child
    // of the button it disappears with it at the maximum level.
    engine::Node& ad = UiKit::Box(button.GetNode(), "adGo", {1, 1}, {76, 76}, {24, 24});
    UiKit::Picture(ad, "Image/ui/icon_ad").SetPreserveAspect(true);
    content.upgradeButton = RefTo(button);
    content.priceLabel = RefTo(label);
    content.adGo = ad.Ref();
}

// Sets the references ShopContent works through before returning it. The name and attribute texts
// start empty and wait for the first RefreshUI.
ShopContent& Card(engine::Node& panel) {
    engine::Node& card = UiKit::Box(panel, "shopContent", {0.5f, 0}, CardSize, {0, 50});
    UiKit::Card(card, CardTint);
    auto& content = card.AddComponent<ShopContent>();

    // The icon stands on a round stage and pops at 1.5 times its box.
    engine::Node& stage = UiKit::Box(card, "stage", {0, 0.5f}, {400, 400}, {50, 0});
    UiKit::Picture(stage, "Image/ui/round_secondary").SetColor(Stage);
    engine::Node& iconBox = UiKit::Box(stage, "icon", {0.5f, 0.5f}, {200, 200});
    // Scaling works from the pivot, so a centred one keeps the icon in the middle of the stage
    // while it pops.
    iconBox.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    iconBox.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});
    // Starting at the rest scale keeps the first pop from growing out of scale 1. The box of 200
    // measures 300 at rest and 340 at IconPeak, inside the stage of 400.
    iconBox.SetLocalScale({ShopContent::IconRest, ShopContent::IconRest, 1});
    auto& icon = UiKit::Picture(iconBox, "Image/knife/dao_1");
    icon.SetPreserveAspect(true);
    content.icon = RefTo(icon);

    // The left edge of the text column: the stage ends at 50 + 400 = 450, which leaves 50 between
    // them.
    constexpr float TextX = 500;
    auto& name = UiKit::Label(UiKit::Box(card, "name", {0, 1}, {620, 90}, {TextX, -40}), "nameLabel", "", 60);
    name.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    content.nameLabel = RefTo(name);

    engine::Node& bar = UiKit::Box(card, "progress", {0, 1}, {Pips * (PipSize + 14), PipSize}, {TextX, -150});
    // Pips are added from left to right because SetProgress fills by index, and directly under the
    // bar because RefreshUI hides the first pip's parent. They stand 70 apart, so pip 4 starts at
    // 280.
    for (int i = 0; i < Pips; ++i) {
        engine::Node& pip =
            UiKit::Box(bar, "progresses_" + std::to_string(i), {0, 0.5f}, {PipSize, PipSize}, {i * (PipSize + 14), 0});
        auto& image = UiKit::Picture(pip, "Image/ui/pip_empty");
        content.progresses.push_back(RefTo(image));
    }
    content.progressIcons = {ResourceManager::Single().LoadSprite("Image/ui/pip_empty"),
                             ResourceManager::Single().LoadSprite("Image/ui/pip_full")};

    auto& att = UiKit::Label(UiKit::Box(card, "att", {0, 1}, {620, 150}, {TextX, -230}), "attLabel", "", 44);
    att.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Top);
    content.attLabel = RefTo(att);

    UpgradeButton(card, content);
    // Has the same anchor, size and offset as the upgrade button, since RefreshUI shows one in
    // place of the other.
    engine::Node& max = UiKit::Box(card, "maxLabel", {1, 0}, {440, 124}, {-50, 44});
    UiKit::Sliced(max, "Image/ui/button_disabled", UiKit::ButtonBorder);
    auto& full = UiKit::Label(max, "Text", "已满级", 48, engine::Color::White());
    full.SetOutline(2, UiKit::Brown);
    Localise(full, "maxlevel");
    content.maxLabel = max.Ref();
    // Hidden from the start, so it does not cover the upgrade button before the first refresh.
    max.SetActive(false);
    return content;
}

}  // namespace

engine::Node& BuildShopView(engine::Node& canvas) {
    // Lives until the function returns, so the whole build, the controller included, falls within
    // the scope.
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "ShopView", PanelSize, "商店");
    LocaliseAt(parts.anim, "title/Text", "shop");
    auto& view = UiKit::AttachView<ShopView>(parts);
    Tabs(parts.anim, view);
    auto& content = Card(parts.anim);
    view.shopContent = RefTo(content);
    // Hide plays the click itself.
    UiKit::CloseButton(parts.anim, "Hide").onClick.Add([&view] { view.Hide(); });
    // The controller's Start runs Init, which needs m_View and the view's shopContent; both are
    // set before this function returns.
    auto& controller = parts.root.AddComponent<ShopController>();
    controller.m_View = RefTo(view);
    // The card's name and attribute lines come from the records in the current language.
    OnLanguageChange(parts.content, [&controller] { controller.RefreshUI(); });
    return parts.root;
}
