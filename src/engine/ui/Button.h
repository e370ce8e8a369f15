#pragma once
// A widget that reports a click: press and release on it, without dragging away, while
// interactable. Handlers are added to onClick.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Raised in the Input phase of the frame the pointer lifts.
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
