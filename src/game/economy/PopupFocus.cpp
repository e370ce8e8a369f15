/*
 * Scores a popup's usable buttons by their place on screen and moves one highlight node to the
 * winner. Step gathers the candidates, measures from the lit button or, when that has become
 * unusable, from the stored position, and passes the best one to Light. Light records the button
 * and its position together; Clear drops both, so the next Step starts again at the first usable
 * button.
 */
#include "economy/PopupFocus.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetLayout.h"
#include "ui/ViewBase.h"

namespace {

constexpr engine::Color LightColour{1, 1, 1, 0.35f};
/// How much a sideways offset counts against a button, beside the distance along the step.
constexpr float SidewaysWeight = 2;

bool Usable(const engine::Button& button) { return button.GetNode().ActiveInHierarchy() && button.IsInteractable(); }

std::vector<engine::Button*> UsableButtons(ViewBase& popup) {
    std::vector<engine::Button*> out;
    if (engine::Node* panel = popup.anim.Get())
        for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>())
            if (Usable(*button)) out.push_back(button);
    return out;
}

}  // namespace

// The stored reference is not enough by itself: the button may be hidden, disabled or part of
// another popup, so it is looked for among the usable buttons of this one.
engine::Button* PopupFocus::Lit(ViewBase& popup) const {
    engine::Button* button = lit.Get();
    if (!button || !Usable(*button)) return nullptr;
    for (engine::Button* candidate : UsableButtons(popup))
        if (candidate == button) return button;
    return nullptr;
}

void PopupFocus::Step(ViewBase& popup, engine::Vec2 direction) {
    const auto buttons = UsableButtons(popup);
    if (buttons.empty()) return;
    engine::Button* from = Lit(popup);
    const auto origin = from ? engine::WidgetLayout::ScreenCenter(from->GetNode()) : litAt;
    if (!origin) {
        Light(*buttons.front());
        return;
    }
    engine::Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (engine::Button* candidate : buttons) {
        // The lit button gets an empty position here, which drops it from the candidates.
        const auto at = candidate == from ? std::nullopt : engine::WidgetLayout::ScreenCenter(candidate->GetNode());
        if (!at) continue;
        const engine::Vec2 d = *at - *origin;
        const float along = d.x * direction.x + d.y * direction.y;
        if (along <= 1) continue;  // behind or level with the lit button
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        // With direction (1, 0), a button at offset (100, 10) scores 100 + 2 * 10 = 120 and beats
        // one at (90, 40) with 90 + 2 * 40 = 170, although the second is nearer in a straight
        // line.
        const float score = along + SidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    // With nothing further that way the light stays where it is; it does not wrap round.
    if (best) Light(*best);
}

void PopupFocus::Clear() {
    if (engine::Node* node = light.Get()) node->SetActive(false);
    lit = {};
    litAt.reset();
}

void PopupFocus::Light(engine::Button& button) {
    lit = engine::RefTo(button);
    litAt = engine::WidgetLayout::ScreenCenter(button.GetNode());
    engine::Node* node = light.Get();
    if (!node) {
        node = &button.GetNode().CreateChild("keyFocus");
        node->AddComponent<engine::RectTransform>().Stretch(-6);
        auto& image = node->AddComponent<engine::Image>();
        image.SetColor(LightColour);
        // The light lies over the button and must not take the taps meant for it.
        image.SetRaycastTarget(false);
        light = node->Ref();
    } else {
        node->SetParent(&button.GetNode());
        // Fitted again after the move, since the new button may have another size.
        if (auto* rect = node->GetComponent<engine::RectTransform>()) rect->Stretch(-6);
    }
    node->SetActive(true);
}
