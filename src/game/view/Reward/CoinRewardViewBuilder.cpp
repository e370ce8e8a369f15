/*
 * Builds the coin reward popup: two amounts side by side, each above the button that claims it.
 * The popup is made first, then the component is attached to its root and given references to the
 * content, the animated node and both labels, so its own code can reach what is built here. A
 * click goes through the button's handler to a method of that component.
 */
#include "view/Reward/CoinRewardViewBuilder.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "templates/UiKit.h"
#include "view/Reward/CoinRewardView.h"

namespace {

constexpr engine::Vec2 PanelSize{1100, 680};
constexpr float ColumnX = 250;
constexpr engine::Vec2 ButtonSize{380, 120};
constexpr engine::Color MoneyYellow = engine::Color::Hex(0xF5D62E);

// A coin with an amount beside it, centred at `x` across the panel.
engine::Text& Amount(engine::Node& panel, const std::string& name, const std::string& labelName, float x) {
    // With x at 250 the 420 wide box spans 40 to 460, so the two columns stay apart and inside the
    // panel's half width of 550.
    engine::Node& box = UiKit::Box(panel, name, {0.5f, 0.5f}, {420, 150}, {x, 40});
    UiKit::Picture(UiKit::Box(box, "coin", {0, 0.5f}, {120, 120}), "Image/ui/coin").SetPreserveAspect(true);
    auto& label = UiKit::Label(UiKit::Box(box, "value", {1, 0.5f}, {280, 150}), labelName, "0", 84, MoneyYellow);
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    label.SetOutline(4, UiKit::Brown);
    return label;
}

}  // namespace

engine::Node& BuildCoinRewardView(engine::Node& canvas) {
    // Lives until the return, so the component is added and all its references are set within the
    // scope.
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "CoinRewardView", PanelSize, "客人付钱啦！");
    auto& view = parts.root.AddComponent<CoinRewardView>();
    view.content = parts.content.Ref();
    view.anim = parts.anim.Ref();

    auto& once = Amount(parts.anim, "reward", "coinNumText", -ColumnX);
    auto& triple = Amount(parts.anim, "rewardX3", "coinNumTextX3", ColumnX);
    view.coinNumText = once.RefAs(&once);
    view.coinNumTextX3 = triple.RefAs(&triple);

    auto& plain = UiKit::SecondaryButton(parts.anim, "GetRewardClick", "领取", {0.5f, 0}, ButtonSize, {-ColumnX, 70});
    // The handler holds the component by reference, so the component must live as long as the
    // button can be clicked.
    UiKit::ClickSound(plain).onClick.Add([&view] { view.GetRewardClick(); });

    // The leading spaces keep the text clear of the icon placed at the button's left edge.
    auto& ad = UiKit::PrimaryButton(parts.anim, "GetRewardX3Click", "     三倍领取", {0.5f, 0}, ButtonSize,
                                    {ColumnX, 70});
    UiKit::Picture(UiKit::Box(ad.GetNode(), "icon_ad", {0, 0.5f}, {72, 72}, {34, 4}), "Image/ui/icon_ad")
        .SetPreserveAspect(true);
    UiKit::ClickSound(ad).onClick.Add([&view] { view.GetRewardX3Click(); });
    return parts.root;
}
