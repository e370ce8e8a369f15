/*
 * Turns tab presses and the opening of the popup into signals, and passes records on to the card.
 * Show raises OnShow before the animation begins, so a listener can bring the card up to date
 * before it appears.
 */
#include "economy/ShopView.h"

#include "platform/AdsBridge.h"
#include "services/GameCalls.h"

void ShopView::Awake() { Publish(); }

void ShopView::InitUI() {
    auto self = RefTo(*this);
    for (int i = 0; i < ShopItemTypeCount; ++i) {
        // The index is captured by value, so each button keeps its own.
        if (auto* button = tabButtons[i].Get())
            button->onClick.Add([self, i] {
                if (ShopView* view = self.Get()) view->OnTabSwitched(static_cast<ShopItemType>(i));
            });
    }
    if (ShopContent* card = shopContent.Get()) card->InitUI();
}

void ShopView::RefreshUI(const IShopViewData* shopViewData) {
    if (ShopContent* card = shopContent.Get()) card->RefreshUI(shopViewData);
}

void ShopView::Show() {
    OnShow();
    AnimPopupShow();
    GameCalls::Sound("ShopOpen");
}

void ShopView::Hide() {
    GameCalls::Click();
    AnimPopupHide();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

void ShopView::SwitchTab(ShopItemType shopItemType) {
    // Rewrites the whole strip, which also returns the tab selected before to its plain sprite.
    for (int i = 0; i < ShopItemTypeCount; ++i)
        if (engine::Image* tab = tabIcons[i].Get())
            tab->SetSprite(tabSprites[i == static_cast<int>(shopItemType) ? 1 : 0]);
}
