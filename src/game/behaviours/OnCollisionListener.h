#pragma once
// Turns the contact notifications of its node into callbacks that a layout assigns, each with
// (the listener's own node, the other node). The engine reports 2D trigger contacts only
// (see engine/physics/Collider2D.h), so those are the ones forwarded.
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Node;
}

class OnCollisionListener : public engine::Component {
public:
    using VoidDelegate = std::function<void(engine::Node& me, engine::Node& it)>;

    /// Each runs in the physics stage, if set; stay runs at every step while they overlap.
    VoidDelegate onTriggerEnter2D;
    VoidDelegate onTriggerExit2D;
    VoidDelegate onTriggerStay2D;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    void Raise(const VoidDelegate& callback, engine::Collider2D& other);
};
