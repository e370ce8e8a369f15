/*
 * Assembles the payment popup in two mirrored columns, each with an amount tile above its claim
 * button, and wires it to the view. The labels are handed to the view as references, through which
 * its count-ups write, and each button's click calls the matching claim. Order matters in places:
 * a tile must exist before its badge, and the view before the handlers that capture it.
 */
#include "fishing/CoinRewardViewBuilder.h"

#include <string>

#include "economy/KeyShortcut.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "fishing/CoinRewardView.h"
#include "localization/LocalTxt.h"
#include "ui/UiKit.h"

namespace {

constexpr engine::Vec2 PanelSize{1100, 700};
// Distance of each column from the panel's centre line. A 440-wide tile then spans 30 to 470,
// leaving 60 units between the tiles and 80 to the panel's edge.
constexpr float ColumnX = 250;
constexpr engine::Vec2 ButtonSize{380, 120};
constexpr engine::Color PlainTile = engine::Color::Hex(0xE3F6F4);
constexpr engine::Color TripleTile = engine::Color::Hex(0xFFE9C7);
constexpr float AdMarkRoom = 80;

struct OfferParts {
    engine::Node& tile;
    engine::Text& amount;
};

// One offer: a tile holding a coin and its amount, centred at `x` across the panel.
OfferParts Offer(engine::Node& panel, const std::string& name, const std::string& labelName, float x,
                 engine::Color tint) {
    engine::Node& tile = UiKit::Box(panel, name, {0.5f, 0.5f}, {440, 230}, {x, 20});
    UiKit::Card(tile, tint);
    engine::Node& box = UiKit::Box(tile, "amount", {0.5f, 0.5f}, {380, 150});
    UiKit::Picture(UiKit::Box(box, "coin", {0, 0.5f}, {120, 120}), "Image/ui/coin").SetPreserveAspect(true);
    auto& label = UiKit::MoneyLabel(UiKit::Box(box, "value", {1, 0.5f}, {240, 150}), labelName, "0", 84, 4);
    // Left alignment keeps the amount beside the coin while the count-up adds digits.
    label.SetAlignment(engine::TextAlignX::Left, engine::TextAlignY::Middle);
    return {tile, label};
}

}  // namespace

engine::Node& BuildCoinRewardView(engine::Node& canvas) {
    // Held until return, so the whole popup is built inside this one scope.
    engine::World::BuildScope scope;
    auto parts = UiKit::Popup(canvas, "CoinRewardView", PanelSize, "客人付钱啦！");
    LocaliseAt(parts.anim, "title/Text", "coin_title");
    auto& view = UiKit::AttachView<CoinRewardView>(parts);

    auto once = Offer(parts.anim, "reward", "coinNumText", -ColumnX, PlainTile);
    auto triple = Offer(parts.anim, "rewardX3", "coinNumTextX3", ColumnX, TripleTile);
    view.coinNumText = RefTo(once.amount);
    view.coinNumTextX3 = RefTo(triple.amount);
    engine::Node& badge = UiKit::Box(triple.tile, "badge", {1, 1}, {132, 50}, {14, 14});
    UiKit::Picture(badge, "Image/ui/ribbon_new");
    UiKit::Label(badge, "Text", "x3", 34, engine::Color::White()).SetOutline(2, UiKit::Brown);

    auto& plain = UiKit::SecondaryButton(parts.anim, "GetRewardClick", "领取", {0.5f, 0}, ButtonSize, {-ColumnX, 56});
    LocaliseAt(plain.GetNode(), "Text", "claim");
    // The handler refers to the view itself, not to a copy, so it must not run after the view is
    // gone.
    UiKit::ClickSound(plain).onClick.Add([&view] { view.GetRewardClick(); });
    // The payment can only be taken, never dismissed: Escape does nothing here.
    AddKeyShortcut(plain.GetNode(), false, true);

    auto& ad = UiKit::PrimaryButton(parts.anim, "GetRewardX3Click", "三倍领取", {0.5f, 0}, ButtonSize, {ColumnX, 56});
    LocaliseAt(ad.GetNode(), "Text", "claim_x3");
    // The advertisement mark on the left, the caption moved right to make room for it.
    UiKit::Picture(UiKit::Box(ad.GetNode(), "icon_ad", {0, 0.5f}, {72, 72}, {34, 4}), "Image/ui/icon_ad")
        .SetPreserveAspect(true);
    auto* caption = ad.GetNode().Find("Text")->GetComponent<engine::RectTransform>();
    caption->Stretch();
    // The 380-wide button leaves the caption 300; moved right by 40, it keeps its right edge and
    // frees 80 on the left.
    caption->SetSizeDelta({-AdMarkRoom, 0});
    caption->SetAnchoredPosition({AdMarkRoom / 2, 0});
    UiKit::ClickSound(ad).onClick.Add([&view] { view.GetRewardX3Click(); });
    return parts.root;
}
