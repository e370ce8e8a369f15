/*
 * Passes presses on a world object to its signals, testing for widgets anew at each event.
 */
#include "behaviours/OnMouseAction.h"

#include "engine/input/Input.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/EventSystem.h"

void OnMouseAction::OnMouseDown() {
    if (!IsPointerOverUI()) onDown();
}

void OnMouseAction::OnMouseUp() {
    if (!IsPointerOverUI()) onUp();
}

void OnMouseAction::OnMouseDrag() {
    if (!IsPointerOverUI()) onDrag();
}

// One finger over a widget is enough; the mouse is asked only when no finger is.
bool OnMouseAction::IsPointerOverUI() {
    if (!engine::EventSystem::Current()) return false;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (engine::EventSystem::IsPointerOverWidget(touch.fingerId)) return true;
    return engine::EventSystem::IsPointerOverWidget(engine::MousePointerId);
}
