/*
 * Shows one stock value in a label and keeps it current through the event bus. Enabling subscribes
 * and refreshes at once, so changes made while the item was inactive are picked up. RefreshUI
 * compares the stock with the number shown and, if they differ, lets CounterAnimation drive Write
 * with the values to print.
 */
#include "economy/MoneyItem.h"

#include <fmt/format.h>

#include "economy/CoinFlight.h"
#include "economy/CounterAnimation.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "services/Common.h"
#include "services/EventKeys.h"
#include "services/EventManager.h"

namespace {

// Subscribing and unsubscribing each build a new listener, so both go through here to carry the
// same item and name.
EventManager::Listener Listener(MoneyItem* item) {
    return EventManager::Listener(item, "RefreshUI", [item](const std::any& a) { item->RefreshUI(a); });
}

}  // namespace

int MoneyItem::ValueOf(GameConfig::MoneyType type) {
    const GameData& data = GameData::Single();
    switch (type) {
        case GameConfig::MoneyType::FishMeatCount: return data.FishMeatCount();
        case GameConfig::MoneyType::FishCount: return data.FishCount();
        case GameConfig::MoneyType::Money: return data.Money();
        case GameConfig::MoneyType::Bait: return data.Bait();
    }
    return 0;
}

void MoneyItem::OnEnable() {
    EventManager::Single().AddListener(EventKeys::refresh_money, Listener(this));
    RefreshUI();
}

void MoneyItem::OnDisable() { EventManager::Single().RemoveListener(EventKeys::refresh_money, Listener(this)); }

MoneyItem::~MoneyItem() { EventManager::Single().RemoveListener(EventKeys::refresh_money, Listener(this)); }

void MoneyItem::RefreshUI(const std::any&) {
    engine::Text* label = numLabel.Get();
    if (!label) return;
    if (mType == GameConfig::MoneyType::Bait && GameData::Single().IsBaitUnlimited()) {
        label->SetText(LocalInit::Instance ? LocalInit::Instance->Get("Unlimited") : "Unlimited");
        return;
    }
    // Money still flying to the counter as coins is counted as each coin lands.
    const int v = ValueOf(mType) - (mType == GameConfig::MoneyType::Money ? CoinFlight::HeldMoney() : 0);
    // With 500 money stored and 30 still held by flying coins, v is 470; if 470 is already shown,
    // no animation starts.
    if (v == number) return;
    // The callback holds a reference instead of the raw pointer, so a step that runs after the
    // item is gone writes nothing.
    CounterAnimation::Play(*this, *label, number, v, [self = RefTo(*this)](int value) {
        if (const MoneyItem* item = self.Get()) item->Write(value);
    });
}

void MoneyItem::ClickAdd() {}

void MoneyItem::Write(int value) const {
    if (engine::Text* label = numLabel.Get())
        label->SetText(useformat ? Common::FormatMoney(value) : fmt::format("{}", value));
}
