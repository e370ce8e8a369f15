/*
 * Publishes the shop's model state and the card's advertisement marker as one driver field. The
 * callback looks for the controller on the view's own node and gives null until Init has created
 * the model.
 */
#include "economy/ShopState.h"

#include "economy/ShopController.h"
#include "engine/core/Node.h"
#include "engine/driver/Driver.h"

void RegisterShopState() {
    engine::Driver::AddStateField("shop", []() -> engine::Json {
        const ShopView* view = ShopView::Instance;
        if (!view) return nullptr;
        const auto* controller = view->GetNode().GetComponent<ShopController>();
        const ShopModel* model = controller ? controller->m_Model.get() : nullptr;
        if (!model) return nullptr;
        engine::Json state = engine::Json::object();
        state["tab"] = ShopItemTypeName(model->CurrentTab);
        // This is the saved level without the clamp of RefreshData, so it can be higher than that
        // of the record shown.
        state["level"] = ShopModel::LevelOf(model->CurrentTab);
        const IShopViewData* d = model->shopViewData;
        state["max"] = d ? d->IsMaxLevel() : false;
        state["price"] = d ? engine::Json(d->Price()) : engine::Json(nullptr);
        const ShopContent* card = view->ShopContentCard();
        const engine::Node* ad = card ? card->adGo.Get() : nullptr;
        // Reads the marker's own flag, which can be true while the upgrade button above it is
        // hidden at the maximum level.
        state["adShown"] = ad && ad->ActiveSelf();
        return state;
    });
}
