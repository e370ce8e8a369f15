/*
 * Sends pointer events through Raise, which drops the event data and passes on the widget's node;
 * unset callbacks are skipped, since calling an empty std::function throws.
 */
#include "behaviours/OnUIEvent.h"

#include "engine/core/Node.h"

void OnUIEvent::OnPointerClick(const engine::PointerEventData&) { Raise(onClick); }
void OnUIEvent::OnPointerDown(const engine::PointerEventData&) { Raise(onDown); }
void OnUIEvent::OnPointerUp(const engine::PointerEventData&) { Raise(onUp); }
void OnUIEvent::OnPointerEnter(const engine::PointerEventData&) { Raise(onEnter); }
void OnUIEvent::OnPointerExit(const engine::PointerEventData&) { Raise(onExit); }

void OnUIEvent::Raise(const Callback& callback) {
    if (callback) callback(GetNode());
}
