#pragma once
// A stock counter of the main screen (money, bait, fish or meat): follows "refresh_money" while
// active and counts up or down to each new value with a pop. Bait shows the localised
// "Unlimited" on a day of unlimited bait.
#include <any>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "tables/GameConfig.h"

class MoneyItem : public engine::Component {
public:
    /// The value shown; -1 until the first refresh, which therefore always animates.
    int number = -1;
    GameConfig::MoneyType mType = GameConfig::MoneyType::Money;
    engine::ComponentRef<engine::Text> numLabel;
    /// Write values with the short money format (1.2K).
    bool useformat = false;

    /// Subscribes to "refresh_money", then RefreshUI.
    void OnEnable() override;
    void OnDisable() override;
    /// Also on a world torn down without callbacks, so the event bus never calls a gone item.
    ~MoneyItem() override;

    /// The argument is ignored.
    void RefreshUI(const std::any& param = {});
    /// The add button beside the label: it offers nothing.
    void ClickAdd();

    /// The record's value of `type`.
    static int ValueOf(GameConfig::MoneyType type);

private:
    void Write(int value) const;
};
