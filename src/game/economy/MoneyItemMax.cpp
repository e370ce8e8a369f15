/*
 * Shows a value together with its limit, as "value/limit", and refreshes it on the same event as
 * MoneyItem, whose ValueOf supplies the stock. Only the value is animated; the limit is kept in
 * maxCount, which Write reads each time it prints.
 */
#include "economy/MoneyItemMax.h"

#include <fmt/format.h>

#include "economy/CounterAnimation.h"
#include "economy/MoneyItem.h"
#include "save/GameData.h"
#include "services/EventKeys.h"
#include "services/EventManager.h"

namespace {

EventManager::Listener Listener(MoneyItemMax* item) {
    return EventManager::Listener(item, "RefreshUI", [item](const std::any& a) { item->RefreshUI(a); });
}

}  // namespace

std::pair<int, int> MoneyItemMax::ValueOf(GameConfig::MoneyType type) {
    // Only fish and meat share the bag's capacity: 7 fish with room for 20 give {7, 20}, while 300
    // money gives {300, 0}.
    const bool stock = type == GameConfig::MoneyType::FishMeatCount || type == GameConfig::MoneyType::FishCount;
    return {MoneyItem::ValueOf(type), stock ? GameData::Single().MaxBagCapacity() : 0};
}

void MoneyItemMax::OnEnable() {
    EventManager::Single().AddListener(EventKeys::refresh_money, Listener(this));
    RefreshUI();
}

void MoneyItemMax::OnDisable() { EventManager::Single().RemoveListener(EventKeys::refresh_money, Listener(this)); }

MoneyItemMax::~MoneyItemMax() { EventManager::Single().RemoveListener(EventKeys::refresh_money, Listener(this)); }

void MoneyItemMax::RefreshUI(const std::any&) {
    engine::Text* label = numLabel.Get();
    if (!label) return;
    const auto [v, max] = ValueOf(mType);
    // Both parts are compared because a larger bag changes the text even when the stock does not,
    // as from 7/20 to 7/30.
    if (v == number && max == maxCount) return;
    // Stored before Play so that Write never prints the old limit beside a new value.
    maxCount = max;
    CounterAnimation::Play(*this, *label, number, v, [self = RefTo(*this)](int value) {
        if (const MoneyItemMax* item = self.Get()) item->Write(value);
    });
}

void MoneyItemMax::ClickAdd() {}

void MoneyItemMax::Write(int value) const {
    if (engine::Text* label = numLabel.Get()) label->SetText(fmt::format("{}/{}", value, maxCount));
}
