/*
 * Forwards trigger contacts through Raise, which passes the listener's node first and the other
 * collider's second, and skips unset callbacks, since calling an empty std::function throws.
 */
#include "behaviours/OnCollisionListener.h"

#include "engine/physics/Collider2D.h"

void OnCollisionListener::OnTriggerEnter2D(engine::Collider2D& other) { Raise(onTriggerEnter2D, other); }
void OnCollisionListener::OnTriggerExit2D(engine::Collider2D& other) { Raise(onTriggerExit2D, other); }
void OnCollisionListener::OnTriggerStay2D(engine::Collider2D& other) { Raise(onTriggerStay2D, other); }

void OnCollisionListener::Raise(const VoidDelegate& callback, engine::Collider2D& other) {
    if (callback) callback(GetNode(), other.GetNode());
}
