/*
 * Registers a callback that turns the live main screen into a JSON object for the driver. The view
 * is looked up again on each call, so registering does not need a view to exist yet. Texts are
 * read from the labels as they stand, so a counter that is still animating can report a value
 * between the old and the new one.
 */
#include "economy/MainViewState.h"

#include "economy/MainView.h"
#include "engine/driver/Driver.h"

void RegisterMainViewState() {
    engine::Driver::AddStateField("main", [] {
        engine::Json state = engine::Json::object();
        const MainView* view = MainView::Instance;
        if (!view) return state;
        state.get_ref<engine::Json::object_t&>().reserve(12);  // room for every field below at once
        // A label that is gone gives null, so its key stays in the answer and can be told from an
        // empty text.
        auto text = [](const engine::ComponentRef<engine::Text>& label) -> engine::Json {
            if (const auto* l = label.Get()) return l->GetText();
            return nullptr;
        };
        const engine::Node* fishPanel = view->fishPanel.Get();
        state["actionIndex"] = view->actionIndex;
        state["fishing"] = fishPanel && fishPanel->ActiveSelf();
        state["tMaxDepth"] = text(view->tMaxDepth);
        state["tMaxFish"] = text(view->tMaxFish);
        state["tDepth"] = text(view->tDepth);
        state["tTimer"] = text(view->tTimer);
        state["tCapAdCount"] = text(view->tCapAdCount);
        state["tRecordLabel"] = text(view->tRecordLabel);
        state["money"] = text(view->counters.money);
        state["bait"] = text(view->counters.bait);
        state["fish"] = text(view->counters.fish);
        state["meat"] = text(view->counters.meat);
        return state;
    });
}
