/*
 * Publishes the stock counters to the driver as one JSON object, keyed by the name of each
 * counter's mType. The registered callback walks the world's root nodes afresh on each call, so no
 * component pointer is kept between calls. If two counters share a type, the one visited later
 * replaces the earlier entry; under one root that means a MoneyItemMax wins over a MoneyItem.
 */
#include "economy/MoneyItemState.h"

#include "economy/MoneyItem.h"
#include "economy/MoneyItemMax.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"

namespace {

const char* TypeName(GameConfig::MoneyType type) {
    switch (type) {
        case GameConfig::MoneyType::FishMeatCount: return "FishMeatCount";
        case GameConfig::MoneyType::FishCount: return "FishCount";
        case GameConfig::MoneyType::Money: return "Money";
        case GameConfig::MoneyType::Bait: return "Bait";
    }
    return "?";
}

// A missing label gives JSON null, which a reader can tell from a label whose text is empty.
engine::Json TextOf(const engine::ComponentRef<engine::Text>& label) {
    if (const engine::Text* l = label.Get()) return l->GetText();
    return nullptr;
}

}  // namespace

void RegisterMoneyItemState() {
    engine::Driver::AddStateField("counters", [] {
        engine::Json state = engine::Json::object();
        // Without a world the field is an empty object, not null.
        if (!engine::World::Exists()) return state;
        for (engine::Node* root : engine::World::Get().AllRoots()) {
            for (const MoneyItem* item : root->GetComponentsInChildren<MoneyItem>(true))
                if (!item->IsDestroyed())
                    state[TypeName(item->mType)] = {{"number", item->number}, {"text", TextOf(item->numLabel)}};
            for (const MoneyItemMax* item : root->GetComponentsInChildren<MoneyItemMax>(true))
                if (!item->IsDestroyed())
                    state[TypeName(item->mType)] = {
                        {"number", item->number}, {"maxCount", item->maxCount}, {"text", TextOf(item->numLabel)}};
        }
        return state;
    });
}
