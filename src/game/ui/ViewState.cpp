/*
 * Reports the views, toasts and dialog as JSON for the driver, through three functions registered
 * as state fields. Each reads the live objects when called and keeps nothing, and each has a plain
 * answer when its source is absent: an empty object, an empty array or null.
 */
#include "ui/ViewState.h"

#include <algorithm>
#include <utility>
#include <vector>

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
    // The live views in scene order (roots in turn, each node before its children, components
    // in order), as a walk of the whole tree would meet them, without walking it.
    const std::vector<engine::Node*> roots = engine::World::Get().AllRoots();
    std::vector<std::pair<std::vector<int>, ViewBase*>> placed;
    // Each view gets its path from the root as sort key. Child 2 of child 0 of root 1 collects 2,
    // 0, then 1, reversed to 1, 0, 2. Vectors compare element by element and a prefix sorts first,
    // so a parent at 1, 0 precedes it.
    for (ViewBase* view : ViewBase::Live()) {
        if (view->IsDestroyed()) continue;
        std::vector<int> at;
        const engine::Node* top = &view->GetNode();
        for (; top->Parent(); top = top->Parent()) at.push_back(top->SiblingIndex());
        const auto root = std::find(roots.begin(), roots.end(), top);
        // A view whose topmost node is not among the world's roots has no place in the order and
        // is left out.
        if (root == roots.end()) continue;
        at.push_back(static_cast<int>(root - roots.begin()));
        std::reverse(at.begin(), at.end());
        placed.emplace_back(std::move(at), view);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Keyed by node name, so of several views with the same name the last in scene order wins.
    for (const auto& [at, view] : placed) views[view->GetNode().Name()] = view->Shown();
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
    // Reads the button's own flag, which ShowDialog sets from `showNo`.
    const bool hasCancel = t->btnNo && t->btnNo->GetNode().ActiveSelf();
    dialog["cancel"] = hasCancel ? engine::Json(TextOf(t->btnNoTxt)) : engine::Json(nullptr);
    return dialog;
}
