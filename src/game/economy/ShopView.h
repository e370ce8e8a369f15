#pragma once
// The shop popup: a strip of four tabs, one per piece of equipment, over the item card. It only
// raises events; the ShopController decides what the card shows.
#include <array>
#include <memory>

#include "economy/ShopContent.h"
#include "economy/ShopItemType.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class ShopView : public SceneSingleton<ShopView, ViewBase> {
public:
    /// One per ShopItemType, in enumeration order.
    std::array<engine::ComponentRef<engine::Button>, ShopItemTypeCount> tabButtons;
    std::array<engine::ComponentRef<engine::Image>, ShopItemTypeCount> tabIcons;
    /// [0] an unselected tab, [1] the selected one.
    std::array<std::shared_ptr<engine::Sprite>, 2> tabSprites;
    engine::Signal<ShopItemType> OnTabSwitched;
    engine::Signal<> OnShow;
    engine::ComponentRef<ShopContent> shopContent;

    void Awake() override;

    ShopContent* ShopContentCard() const { return shopContent.Get(); }

    /// Tab i's press raises OnTabSwitched(i); then the card's InitUI.
    void InitUI();
    void RefreshUI(const IShopViewData* shopViewData);
    /// Raises OnShow (the card is refreshed first), grows in with "UIClick", plays "ShopOpen".
    void Show();
    /// "UIClick", shrinks, then an interstitial advertisement.
    void Hide();
    /// Marks the tab of `shopItemType` as selected.
    void SwitchTab(ShopItemType shopItemType);
};
