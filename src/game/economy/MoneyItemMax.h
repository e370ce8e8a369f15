#pragma once
// A stock counter with its limit, "n/max": the bag's fish or the meat store against the bag
// capacity. Counts like MoneyItem; the limit changes at once.
#include <any>
#include <utility>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

class MoneyItemMax : public engine::Component {
public:
    int number = -1;
    int maxCount = -1;
    GameConfig::MoneyType mType = GameConfig::MoneyType::FishCount;
    engine::ComponentRef<engine::Text> numLabel;

    void OnEnable() override;
    void OnDisable() override;
    ~MoneyItemMax() override;

    /// The argument is ignored.
    void RefreshUI(const std::any& param = {});
    void ClickAdd();

    /// (value, limit) of `type`; the limit is 0 for money and bait.
    static std::pair<int, int> ValueOf(GameConfig::MoneyType type);

private:
    void Write(int value) const;
};
