/*
 * Drives the toasts, the waiting indicator and the dialog through node references, skipping those
 * that do not resolve. A toast passes a time gate, is made by the factory and is destroyed by a
 * delayed call, while a record of its node and text serves ShownTips. The dialog holds one pair of
 * callbacks, which ShowDialog replaces and a button press takes out and runs.
 */
#include "ui/Tips.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

void Tips::Awake() {
    // A duplicate stops here, before its buttons are bound.
    if (!PublishSurviving()) return;
    if (auto* ok = btnOk.Get()) ok->onClick.Add([this] { OnClickOk(); });
    if (auto* no = btnNo.Get()) no->onClick.Add([this] { OnClickNo(); });
}

void Tips::ShowTip(const std::string& mes, float offset) {
    const double now = engine::Time::TimeSinceStart();
    // After a toast at 10.0 s, one at 10.3 is dropped and one at 10.5 passes. A dropped call
    // leaves tipTime alone, so a steady stream cannot block itself for good.
    if (now - tipTime < TipGap) return;
    tipTime = now;
    engine::Node* tmpl = tipObj.Get();
    if (auto* label = tipTxt.Get()) label->SetText(mes);
    if (!tmpl || !tmpl->Parent() || !makeTip) return;

    engine::Node& copy = makeTip(*tmpl->Parent());
    if (auto* label = copy.GetComponentInChildren<engine::Text>(true)) label->SetText(mes);
    copy.SetLocalPosition({0, offset, 0});
    copy.SetActive(true);
    shown.push_back({copy.Ref(), mes});
    // The delayed call keeps a reference that can be checked, as the node may be gone before
    // TipLife is over.
    const engine::NodeRef ref = copy.Ref();
    engine::Tweens::DelayedCall(
        TipLife,
        [ref] {
            if (auto* n = ref.Get()) engine::World::Get().Destroy(*n);
        },
        false, ref);
}

void Tips::ShowWait(bool show, const std::string& mes) {
    if (auto* label = waitTxt.Get()) label->SetText(mes);
    if (auto* w = waitObj.Get()) w->SetActive(show);
}

void Tips::ShowDialog(const std::string& mes, std::function<void()> okBack, std::function<void()> noBack,
                      const std::string& title, const std::string& okTxt, const std::string& noTxt, bool showNo) {
    if (auto* t = titleTxt.Get()) t->SetText(title);
    if (auto* t = content.Get()) t->SetText(mes);
    if (auto* t = btnOkTxt.Get()) t->SetText(okTxt);
    if (auto* t = btnNoTxt.Get()) t->SetText(noTxt);
    if (auto* no = btnNo.Get()) no->GetNode().SetActive(showNo);
    okAction = std::move(okBack);
    noAction = std::move(noBack);
    if (auto* d = dialogObj.Get()) d->SetActive(true);
}

void Tips::OnClickOk() {
    HideDialog();
    // Moved out first: the callback may open the next dialog with new callbacks.
    auto action = std::move(okAction);
    // A moved-from std::function has unspecified content, so it is emptied explicitly.
    okAction = nullptr;
    if (action) action();
}

void Tips::OnClickNo() {
    HideDialog();
    auto action = std::move(noAction);
    noAction = nullptr;
    if (action) action();
}

void Tips::HideDialog() {
    if (auto* d = dialogObj.Get()) d->SetActive(false);
}

std::vector<std::string> Tips::ShownTips() const {
    std::vector<std::string> out;
    // Records stay in the order shown; those whose node is destroyed are passed over.
    for (const auto& tip : shown)
        if (tip.node) out.push_back(tip.text);
    return out;
}

bool Tips::DialogOpen() const {
    const auto* d = dialogObj.Get();
    return d && d->ActiveInHierarchy();
}
