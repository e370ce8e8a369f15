#pragma once
// An endless decorative motion of a node (a breathing icon, a bobbing figure) that stands still
// under calmer motion: the loop runs while the setting is off, and when the player turns it on
// the loop stops with the node back at rest; turned off again, it starts anew.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class IdleLoop : public engine::Component {
public:
    /// Starts the loop on the node; called again after each calm spell.
    std::function<engine::Tween(engine::Node& node)> start;

    void OnEnable() override;
    void Update() override;

private:
    void Follow();

    engine::Tween loop;
    bool rested = false;
    engine::Vec3 restPosition, restScale, restAngles;
};

/// Gives `node` the endless motion `start` that calmer motion stills.
void AddIdleLoop(engine::Node& node, std::function<engine::Tween(engine::Node& node)> start);
