/*
 * Turns keys, stick and triggers into the same pointer moves and area presses that a mouse makes.
 * Each frame Update first checks whether the screen may act, then lets a moved mouse take over,
 * steers the pointer, and presses or releases the area. The position in `at` exists only while the
 * keys steer, and `pressed` means that onDown was called and an onUp is still owed, which Release
 * pays once.
 */
#include "scraping/KnifeKeys.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/SimulatedAdHost.h"
#include "ui/Tips.h"
#include "ui/UiKit.h"
#include "ui/ViewBase.h"

namespace {

float Axis(const char* name, float deadZone) {
    const float v = engine::Input::GetPadAxis(name);
    // Past the dead zone the rest is stretched back to 0 to 1: with 0.2, a reading of 0.6 gives
    // 0.4 / 0.8 = 0.5, and copysign restores the direction.
    if (std::abs(v) < deadZone) return 0;
    // From the edge of the dead zone, so a slight lean moves slowly rather than jumping.
    return std::copysign((std::abs(v) - deadZone) / (1 - deadZone), v);
}

float KeyAxis(const char* less, const char* more) {
    // Both keys held together cancel out to 0.
    return (engine::Input::GetKey(more) ? 1.0f : 0.0f) - (engine::Input::GetKey(less) ? 1.0f : 0.0f);
}

engine::Vec2 OnScreen(engine::Vec2 p) {
    // The last pixel is one less than the size: on a window 1920 wide, x stops at 1919.
    return {std::clamp(p.x, 0.0f, static_cast<float>(engine::Screen::Width() - 1)),
            std::clamp(p.y, 0.0f, static_cast<float>(engine::Screen::Height() - 1))};
}

}  // namespace

engine::Vec2 KnifeKeys::Lean() const {
    // Window pixels: y grows downward, as the stick's does.
    engine::Vec2 lean{KeyAxis("Left", "Right"), KeyAxis("Up", "Down")};
    lean.x += Axis("rightx", DeadZone);
    lean.y += Axis("righty", DeadZone);
    // Key and stick add up, so the limit keeps both together from exceeding full speed on an axis.
    return {std::clamp(lean.x, -1.0f, 1.0f), std::clamp(lean.y, -1.0f, 1.0f)};
}

bool KnifeKeys::PressHeld() {
    const float trigger = std::max(engine::Input::GetPadAxis("righttrigger"), engine::Input::GetPadAxis("lefttrigger"));
    // Between the two thresholds the earlier state stands: a trigger pressed to 0.55 and eased to
    // 0.4 is still held, and lets go at 0.3. One threshold would make a wavering finger press
    // again and again.
    if (trigger >= TriggerDown) triggerHeld = true;
    if (trigger <= TriggerUp) triggerHeld = false;
    return triggerHeld || engine::Input::GetKey("Space");
}

void KnifeKeys::Update() {
    const ViewBase* screen = view.Get();
    const Tips* tips = Tips::single();
    const bool blocked = !screen || !screen->Shown() || (tips && tips->DialogOpen()) || SimulatedAdHost::OverlayShown();
    if (blocked) {
        // A press held when the screen gets blocked must end here, or the knife would stay down
        // behind the dialog.
        Release();
        if (engine::Node* ring = marker.Get()) ring->SetActive(false);
        return;
    }
    const engine::Vec2 mouse = engine::Input::MousePosition();
    // Half a pixel of tolerance, so rounding of the position queued earlier does not count as a
    // mouse movement.
    if (at && (std::abs(mouse.x - at->x) > 0.5f || std::abs(mouse.y - at->y) > 0.5f))
        at.reset();  // the mouse took over

    const engine::Vec2 lean = Lean();
    const bool held = PressHeld();
    // A new press counts even without a lean: it takes the mouse's place as the start, since the
    // press below needs a position.
    if (lean.x != 0 || lean.y != 0 || (held && !pressed)) {
        engine::Vec2 p = at.value_or(OnScreen(mouse));
        // Scaled by window height so that a stroke feels the same at any size: at full lean a
        // window 540 high moves 900 x 540 / 1080 = 450 pixels per second.
        const float step = Speed * static_cast<float>(engine::Screen::Height()) / engine::Canvas::ReferenceHeight *
                           engine::Time::UnscaledDeltaTime();
        p = OnScreen({p.x + lean.x * step, p.y + lean.y * step});
        // Against the screen's edge the clamped position stays the same and no move is queued.
        if (!at || p.x != at->x || p.y != at->y)
            engine::Input::QueuePointer(engine::PointerAction::Move, engine::MousePointerId, p);
        at = p;
    }
    if (held && !pressed && at) {
        if (OnUIEvent* events = area.Get(); events && events->onDown) {
            pressed = true;
            events->onDown(events->GetNode());
        }
    } else if (!held && pressed) {
        Release();
    }
    ShowMarker();
}

void KnifeKeys::OnDisable() { Release(); }

void KnifeKeys::Release() {
    if (!pressed) return;
    // Cleared before the handler runs, so a handler that leads back here, by disabling this
    // component for instance, does not release twice.
    pressed = false;
    if (OnUIEvent* events = area.Get(); events && events->onUp) events->onUp(events->GetNode());
}

void KnifeKeys::ShowMarker() {
    engine::Node* ring = marker.Get();
    if (!ring) return;
    // Hidden during a press, when the knife itself marks the place.
    const bool show = at.has_value() && !pressed;
    if (ring->ActiveSelf() != show) ring->SetActive(show);
    if (show)
        if (auto* rect = ring->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(engine::Canvas::ScreenToCanvas(*at));
}

KnifeKeys& AddKnifeKeys(engine::Node& root, engine::Node& content, ViewBase& view, engine::Node& area) {
    engine::Node& ring = UiKit::Box(content, "knifePointer", {0, 0}, {64, 64});
    // The centre pivot puts the middle of the ring, not its corner, on the pointer.
    ring.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    auto& picture = UiKit::Picture(ring, "Image/ui/slider_knob");
    // The ring lies right under the pointer and would otherwise catch the clicks meant for the
    // widgets below it.
    picture.SetRaycastTarget(false);
    picture.SetColor({1, 1, 1, 0.85f});
    ring.SetActive(false);
    auto& keys = root.AddComponent<KnifeKeys>();
    keys.view = engine::RefTo(view);
    keys.area = engine::RefTo(*area.GetComponent<OnUIEvent>());
    keys.marker = ring.Ref();
    return keys;
}
