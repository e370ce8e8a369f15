/*
 * Shows and hides screens at once, by scaling the panel or by fading, and keeps a list of the
 * views in each world. The animated calls end up in the virtual ShowWithoutAnim and
 * HideWithoutAnim, so an override takes part in those too. Tweens outlast the call that starts
 * them, so their completion handlers hold a checked reference to the view instead of `this`.
 */
#include "ui/ViewBase.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "services/GameCalls.h"
#include "ui/DisplaySettings.h"
#include "ui/PopupFit.h"

namespace {

// The screens of the current world; a world freed whole takes its list with it.
struct LiveList {
    std::vector<ViewBase*> views;
};

std::vector<ViewBase*>& LiveViews() { return engine::World::Get().Local<LiveList>().views; }

}  // namespace

// The list is looked up in the current world here and in the destructor, so a view has to be
// created and destroyed under the same world.
ViewBase::ViewBase() { LiveViews().push_back(this); }

ViewBase::~ViewBase() { std::erase(LiveViews(), this); }

const std::vector<ViewBase*>& ViewBase::Live() { return LiveViews(); }

void ViewBase::ShowWithoutAnim() {
    waiting = false;
    if (auto* c = content.Get()) c->SetActive(true);
}

void ViewBase::HideWithoutAnim() {
    waiting = false;
    if (auto* c = content.Get()) c->SetActive(false);
}

bool ViewBase::Shown() const {
    const auto* c = content.Get();
    return c && c->ActiveInHierarchy();
}

void ViewBase::AnimPopupShow() {
    GameCalls::Click();
    engine::Node* panel = anim.Get();
    if (!panel) {
        ShowWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    ShowWithoutAnim();
    // An earlier tween still running on the panel would fight over its scale.
    engine::Tweens::Kill(*panel);
    // The panel settles at its fitted scale, which need not be 1: a rest of 0.8 grows from 0.4 to
    // 0.8.
    const float rest = PopupFit::Rest(*panel);
    panel->SetLocalScale({PopupSmallScale * rest, PopupSmallScale * rest, 1});
    auto self = RefTo(*this);
    engine::Tweens::Scale(*panel, {rest, rest, 1}, DisplaySettings::Single().Fade(PopupSeconds))
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .OnComplete([self] {
            if (auto* view = self.Get()) view->waiting = false;
        });
}

void ViewBase::AnimPopupHide(std::function<void()> action) {
    engine::Node* panel = anim.Get();
    if (!panel) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    engine::Tweens::Kill(*panel);
    const float small = PopupSmallScale * PopupFit::Rest(*panel);
    auto self = RefTo(*this);
    engine::Tweens::Scale(*panel, {small, small, 1}, DisplaySettings::Single().Fade(PopupSeconds))
        .SetEase(engine::Ease::InBack)
        .SetUpdate(true)
        .OnComplete([self, action = std::move(action)] {
            // Runs while `waiting` is still set, so an animated show or hide of this view
            // requested by `action` is refused.
            if (action) action();
            if (auto* view = self.Get()) view->HideWithoutAnim();
        });
}

void ViewBase::AnimAlphaShow(std::function<void()> action) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        if (action) action();
        return;
    }
    if (waiting) return;
    waiting = true;
    // Made transparent before it is activated, so the view does not flash up at full opacity.
    group->SetAlpha(0);
    ShowWithoutAnim();
    waiting = true;  // ShowWithoutAnim cleared it; the fade owns the view until it ends
    auto self = RefTo(*this);
    engine::UiTweens::Fade(*group, 1, DisplaySettings::Single().Fade(FadeSeconds))
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, action = std::move(action)] {
            // Cleared first, so `action` may start the next animation on this view.
            if (auto* view = self.Get()) view->waiting = false;
            if (action) action();
        });
}

void ViewBase::AnimAlphaHide(std::function<void()> action) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (!group) {
        if (action) action();
        HideWithoutAnim();
        return;
    }
    if (waiting) return;
    waiting = true;
    // The fade starts from full opacity, whatever value was left on the group.
    group->SetAlpha(1);
    auto self = RefTo(*this);
    engine::UiTweens::Fade(*group, 0, DisplaySettings::Single().Fade(FadeSeconds))
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, action = std::move(action)] {
            if (auto* view = self.Get()) view->waiting = false;
            if (action) action();
            // Looked up again, because `action` may have destroyed the view.
            if (auto* view = self.Get()) view->HideWithoutAnim();
        });
}
