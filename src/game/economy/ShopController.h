#pragma once
// Wires the shop's view to its model: tab presses switch the model's tab, the upgrade button
// buys, and every change refreshes the tab strip and the card. Lives beside the view.
#include <memory>

#include "economy/ShopModel.h"
#include "economy/ShopView.h"
#include "engine/core/Component.h"

class ShopController : public engine::Component {
public:
    engine::ComponentRef<ShopView> m_View;
    /// Created by Init; shared only so a late advertisement reward can tell it is gone.
    std::shared_ptr<ShopModel> m_Model;

    /// Init, once, when the controller starts.
    void Start() override;
    /// Leaves the view's and card's events.
    void OnDestroy() override;

    void Init();
    void RefreshUI();
    void OnViewShow();
    void OnTabSwitched(ShopItemType type);
    void ClickUpgrade();

private:
    int tabHandler = 0;
    int showHandler = 0;
    int upgradeHandler = 0;
};
