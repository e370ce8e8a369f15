#pragma once
// A widget held down rather than clicked (steering and walking arrows): onHold(true) when a
// pointer goes down on it, onHold(false) when that pointer lifts, wherever it lifts.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class HoldButton : public Selectable {
public:
    Signal<bool> onHold;

    bool IsHeld() const { return held; }

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    /// A hidden arrow forgets its press without reporting it.
    void OnDisable() override;

private:
    bool held = false;
};

}  // namespace engine
