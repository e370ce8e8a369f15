/*
 * Keeps the selected tab and its table record in step with the player's levels, and carries out
 * purchases. Levels are held by GameData and limits by ConfigInit; the static helpers map a
 * ShopItemType to the matching accessor of each. Set CurrentTab before RefreshData, which replaces
 * shopViewData; a purchase raises the level and then refreshes the record itself.
 */
#include "economy/ShopModel.h"

#include <algorithm>

#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "tables/ConfigInit.h"

int ShopModel::LevelOf(ShopItemType type) {
    const GameData& data = GameData::Single();
    switch (type) {
        case ShopItemType::Knife: return data.KnifeLevel();
        case ShopItemType::Rod: return data.RodLevel();
        case ShopItemType::Hook: return data.HookLevel();
        case ShopItemType::HookMaterial: return data.MatLevel();
    }
    return 1;
}

int ShopModel::MaxLevelOf(ShopItemType type) {
    const ConfigInit* config = ConfigInit::Instance;
    if (!config) return 0;
    switch (type) {
        case ShopItemType::Knife: return config->MaxKnifeLevel();
        case ShopItemType::Rod: return config->MaxRodLevel();
        case ShopItemType::Hook: return config->MaxHookLevel();
        case ShopItemType::HookMaterial: return config->MaxHookMatLevel();
    }
    return 0;
}

void ShopModel::SetLevel(ShopItemType type, int level) {
    GameData& data = GameData::Single();
    switch (type) {
        case ShopItemType::Knife: data.SetKnifeLevel(level); break;
        case ShopItemType::Rod: data.SetRodLevel(level); break;
        case ShopItemType::Hook: data.SetHookLevel(level); break;
        case ShopItemType::HookMaterial: data.SetMatLevel(level); break;
    }
}

void ShopModel::RefreshData() {
    // Cleared first, so that without a configuration no record of an earlier tab or level remains.
    shopViewData = nullptr;
    const ConfigInit* config = ConfigInit::Instance;
    if (!config) return;
    const int max = MaxLevelOf(CurrentTab);
    // With 10 levels in the table, a saved level of 12 looks up record 10. A limit of 0 is not
    // used for clamping, as it would turn every positive level into 0.
    const int level = max > 0 ? std::min(LevelOf(CurrentTab), max) : LevelOf(CurrentTab);
    switch (CurrentTab) {
        case ShopItemType::Knife: shopViewData = config->GetKnifeConfigData(level); break;
        case ShopItemType::Rod: shopViewData = config->GetRodConfigData(level); break;
        case ShopItemType::Hook: shopViewData = config->GetHookConfigData(level); break;
        case ShopItemType::HookMaterial: shopViewData = config->GetHookMatConfigData(level); break;
    }
}

void ShopModel::SwitchTab(ShopItemType newTab) {
    CurrentTab = newTab;
    RefreshData();
}

void ShopModel::Upgrade(std::function<void()> success) {
    if (!shopViewData) return;
    if (GameData::Single().Money() < shopViewData->Price()) {
        // The weak reference keeps a pending advertisement from holding the model alive. It works
        // only while a shared_ptr owns the model, as Init arranges with make_shared; otherwise
        // lock gives null and the reward is dropped.
        std::weak_ptr<ShopModel> self = weak_from_this();
        AdsBridge::Instance().ShowReward(
            AdKeys::key1,
            [self, success] {
                auto model = self.lock();
                if (!model) return;
                model->UpgradeItemWithAd(true);
                if (success) success();
            },
            nullptr);
        return;
    }
    UpgradeItemWithAd(false);
    if (success) success();
}

void ShopModel::UpgradeItemWithAd(bool isAd) {
    if (!shopViewData) return;
    const int level = LevelOf(CurrentTab);
    // Without a configuration the limit is 0, so any level from 0 up stops here as well.
    if (level >= MaxLevelOf(CurrentTab)) return;
    // Must come before RefreshData, which swaps in the next record: going from level 3 to 4 costs
    // the price in record 3.
    if (!isAd) GameData::Single().AddMoney(-shopViewData->Price());
    SetLevel(CurrentTab, level + 1);
    RefreshData();
    // Saved last, so the payment and the new level are written together.
    GameData::Single().SaveData();
}
