/*
 * Connects the shop's view to a ShopModel and redraws after each change. Init prepares the view,
 * creates the model with the Knife record, subscribes to the view's and card's signals and draws
 * once; from then on the signals drive it. The handlers hold a component reference and look the
 * controller up on each call, so they do nothing once it is gone.
 */
#include "economy/ShopController.h"

#include "engine/core/Log.h"
#include "services/GameCalls.h"

void ShopController::Start() { Init(); }

void ShopController::Init() {
    ShopView* view = m_View.Get();
    if (!view) return;
    view->InitUI();
    m_Model = std::make_shared<ShopModel>();
    m_Model->CurrentTab = ShopItemType::Knife;
    m_Model->RefreshData();
    auto self = RefTo(*this);
    tabHandler = view->OnTabSwitched.Add([self](ShopItemType type) {
        if (ShopController* c = self.Get()) c->OnTabSwitched(type);
    });
    showHandler = view->OnShow.Add([self] {
        if (ShopController* c = self.Get()) c->OnViewShow();
    });
    if (ShopContent* card = view->ShopContentCard())
        upgradeHandler = card->OnItemUpgrade.Add([self] {
            if (ShopController* c = self.Get()) c->ClickUpgrade();
        });
    RefreshUI();
}

void ShopController::OnDestroy() {
    // If the view went first, its signals went with it and there is nothing to leave.
    ShopView* view = m_View.Get();
    if (!view) return;
    view->OnTabSwitched.Remove(tabHandler);
    view->OnShow.Remove(showHandler);
    if (ShopContent* card = view->ShopContentCard()) card->OnItemUpgrade.Remove(upgradeHandler);
}

void ShopController::RefreshUI() {
    ShopView* view = m_View.Get();
    if (!view || !m_Model) return;
    // SwitchTab on the view only changes sprites and raises no event, so this does not loop back
    // into OnTabSwitched.
    view->SwitchTab(m_Model->CurrentTab);
    view->RefreshUI(m_Model->shopViewData);
}

void ShopController::OnViewShow() {
    // Levels may have changed while the shop was closed (a new record, the debug commands).
    if (m_Model) m_Model->RefreshData();
    RefreshUI();
}

void ShopController::OnTabSwitched(ShopItemType type) {
    if (!m_Model) return;
    m_Model->SwitchTab(type);
    RefreshUI();
    engine::Log::Info("切换{}", ShopItemTypeName(type));
}

void ShopController::ClickUpgrade() {
    if (!m_Model) return;
    auto self = RefTo(*this);
    // The callback runs at once for a money purchase but later for an advertisement, so the
    // controller is looked up again at that time.
    m_Model->Upgrade([self] {
        GameCalls::Sound("Money_1");
        if (ShopController* c = self.Get()) c->RefreshUI();
    });
}
