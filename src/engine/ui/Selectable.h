#pragma once
// Shared behaviour of buttons and sliders: the interactable flag (also refused by opacity groups
// above), the pressed state, and the tint it puts on its target graphic: pressed darker,
// disabled faded. The target is the Graphic on the same node unless set.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

struct SelectableColors {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Own flag, enabled and active, and every opacity group above allows it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    const SelectableColors& Colors() const { return colors; }
    void SetColors(const SelectableColors& value) { colors = value; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void LateUpdate() override { ApplyTint(); }
    void OnDisable() override;

protected:
    void ApplyTint();

private:
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    SelectableColors colors;
    ComponentRef<Graphic> target;
    bool targetSet = false;
};

}  // namespace engine
