#pragma once
// What the shop shows and sells: the selected tab and the level record of that piece of
// equipment at the player's current level. Owned by the ShopController; main thread only.
#include <functional>
#include <memory>

#include "economy/ShopItemType.h"
#include "tables/IShopViewData.h"

class ShopModel : public std::enable_shared_from_this<ShopModel> {
public:
    ShopItemType CurrentTab = ShopItemType::Knife;
    /// The record of the current level of the current tab's item; nullptr when the tables have
    /// none (the miss is logged by the configuration service). Valid until the next RefreshData.
    const IShopViewData* shopViewData = nullptr;

    /// Looks the record up again. A saved level above the table's last one shows the last
    /// record, which is the max state.
    void RefreshData();
    void SwitchTab(ShopItemType newTab);
    /// Buys the next level: with money when the player has the price, else through a rewarded
    /// advertisement (nothing happens if none is granted). `success` runs after the purchase.
    void Upgrade(std::function<void()> success = nullptr);
    /// Pays the price unless `isAd`, raises the level by one and saves. Nothing at all at the
    /// maximum level, so a late or repeated press never takes money for nothing.
    void UpgradeItemWithAd(bool isAd);

    /// The player's level of `type` in the record.
    static int LevelOf(ShopItemType type);
    /// The number of levels of `type`'s table (0 before the tables are loaded).
    static int MaxLevelOf(ShopItemType type);

private:
    static void SetLevel(ShopItemType type, int level);
};
