/*
 * Offers the driver a JSON picture of the bait record, the countdown and the panel. The registered
 * function looks everything up again at each call, so it keeps no pointer to a countdown or panel
 * between calls. FindRecover picks the countdown to report.
 */
#include "economy/BaitState.h"

#include "economy/BaitRecover.h"
#include "economy/BaitView.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "save/GameData.h"

namespace {

// The first countdown in scene order. There is one (the deck's): then no walk of the scenes.
const BaitRecover* FindRecover() {
    if (!engine::World::Exists()) return nullptr;
    const BaitRecover* only = nullptr;
    int live = 0;
    // The list still holds destroyed countdowns that are not yet freed, so they are skipped.
    for (const BaitRecover* recover : BaitRecover::Live())
        if (!recover->IsDestroyed()) only = recover, ++live;
    // None gives null and one gives itself. From two on, the list's order of creation says nothing
    // about scene order, so the roots are walked.
    if (live <= 1) return only;
    for (engine::Node* root : engine::World::Get().AllRoots())
        for (BaitRecover* recover : root->GetComponentsInChildren<BaitRecover>(true))
            if (!recover->IsDestroyed()) return recover;
    return nullptr;
}

}  // namespace

void RegisterBaitState() {
    engine::Driver::AddStateField("bait", [] {
        engine::Json state = engine::Json::object();
        const GameData& data = GameData::Single();
        state["adsToday"] = data.BaitAds();
        state["unlimited"] = data.IsBaitUnlimited();
        if (const BaitRecover* recover = FindRecover()) {
            state["timeCount"] = recover->timeCount;
            state["needRecover"] = recover->needRecover;
            const engine::Text* label = recover->tRecover.Get();
            state["tRecover"] = label ? engine::Json(label->GetText()) : engine::Json(nullptr);
            state["countdownShown"] = label && label->GetNode().ActiveInHierarchy();
        }
        if (const BaitView* view = BaitView::Instance) {
            const engine::Image* fill = view->fill.Get();
            state["fill"] = fill ? engine::Json(fill->FillAmount()) : engine::Json(nullptr);
            const engine::Node* button = view->btnConform.Get();
            // The button's own switch, which can be on inside a hidden panel; countdownShown above
            // also depends on the parents.
            state["btnConform"] = button && button->ActiveSelf();
            state["watchedAds"] = view->watchedAds;
        }
        return state;
    });
}
