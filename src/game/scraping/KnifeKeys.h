#pragma once
// The knife without a mouse, on the scraping and the barnacle screen: the arrow keys or the right
// stick move the pointer the knife follows, and Space or either trigger is the finger on the
// scraping area. The press and release are the area's own handlers, so a busy screen refuses
// the press as it refuses a finger; the pointer moves as a mouse would, so the knife measures
// the stroke the same way (only strokes to the right scrape, and a pointer at full speed stays
// under the first knife's break speed). A ring marks the pointer while the knife is up.
// Nothing acts while the screen is hidden, the dialog is open or an advertisement covers it.
#include <optional>

#include "behaviours/OnUIEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

class ViewBase;

class KnifeKeys : public engine::Component {
public:
    /// Pointer speed at full lean, window pixels per second for a window 1080 pixels high.
    static constexpr float Speed = 900;
    /// Stick lean below which the pointer stays.
    static constexpr float DeadZone = 0.2f;
    /// A trigger presses past the first and lets go below the second.
    static constexpr float TriggerDown = 0.5f;
    static constexpr float TriggerUp = 0.3f;

    engine::ComponentRef<ViewBase> view;
    /// The scraping area whose press and release the keys stand in for.
    engine::ComponentRef<OnUIEvent> area;
    /// The ring at the pointer (a widget anchored at the canvas's bottom-left).
    engine::NodeRef marker;

    void Update() override;
    /// Lets go of a held press.
    void OnDisable() override;

private:
    engine::Vec2 Lean() const;
    bool PressHeld();
    void Release();
    void ShowMarker();

    /// The pointer while keys or the stick steer it; forgotten when the mouse moves on its own.
    std::optional<engine::Vec2> at;
    bool pressed = false;
    bool triggerHeld = false;
};

/// Adds the keys to `root` for the screen `view`, standing in for the press area `area` (a
/// node with an OnUIEvent), with the pointer's ring under `content`.
KnifeKeys& AddKnifeKeys(engine::Node& root, engine::Node& content, ViewBase& view, engine::Node& area);
