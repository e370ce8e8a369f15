/*
 * Keeps the pressed and hovered flags from pointer events and turns them into a tint on the target
 * graphic. Changes made here tint at once; LateUpdate tints again, which picks up new colors and
 * changes in the groups above.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!value) pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(GetNode());
}

// targetSet tells a target never chosen from one set to null, which means no tint at all.
Graphic* Selectable::TargetGraphic() const { return targetSet ? target.Get() : GetComponent<Graphic>(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target = graphic ? RefTo(*graphic) : ComponentRef<Graphic>{};
    targetSet = true;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // Recorded even while not interactable, so the highlight is right when interaction returns.
    hovered = true;
    ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    hovered = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed = hovered = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Leaves out IsActiveAndEnabled, so OnDisable restores the normal tint unless interaction is
    // refused.
    if (!interactable || !CanvasGroup::AllowsInteraction(GetNode()))
        g->SetTint(colors.disabled);
    else if (pressed)
        g->SetTint(colors.pressed);
    else if (hovered)
        g->SetTint(colors.highlighted);
    else
        g->SetTint(colors.normal);
}

}  // namespace engine
