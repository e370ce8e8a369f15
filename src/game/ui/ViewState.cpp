#include "ui/ViewState.h"

#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "ui/Tips.h"
#include "ui/ViewBase.h"

namespace {

std::string TextOf(const engine::ComponentRef<engine::Text>& label) { return label ? label->GetText() : std::string{}; }

}  // namespace

void RegisterViewState() {
    engine::Driver::AddStateField("views", ViewsState);
    engine::Driver::AddStateField("tips", TipsState);
    engine::Driver::AddStateField("dialog", DialogState);
}

engine::Json ViewsState() {
    engine::Json views = engine::Json::object();
    if (!engine::World::Exists()) return views;
    for (engine::Node* root : engine::World::Get().AllRoots())
        for (ViewBase* view : root->GetComponentsInChildren<ViewBase>(true))
            if (!view->IsDestroyed()) views[view->GetNode().Name()] = view->Shown();
    return views;
}

engine::Json TipsState() {
    engine::Json tips = engine::Json::array();
    if (const Tips* t = Tips::single())
        for (const auto& text : t->ShownTips()) tips.push_back(text);
    return tips;
}

engine::Json DialogState() {
    const Tips* t = Tips::single();
    if (!t || !t->DialogOpen()) return nullptr;
    engine::Json dialog = engine::Json::object();
    dialog["title"] = TextOf(t->titleTxt);
    dialog["message"] = TextOf(t->content);
    dialog["confirm"] = TextOf(t->btnOkTxt);
    const bool hasCancel = t->btnNo && t->btnNo->GetNode().ActiveSelf();
    dialog["cancel"] = hasCancel ? engine::Json(TextOf(t->btnNoTxt)) : engine::Json(nullptr);
    return dialog;
}
