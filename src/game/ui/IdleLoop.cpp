/*
 * Checks the setting on enabling and on every update, then starts or kills the node's loop to
 * match.
 */
#include "ui/IdleLoop.h"

#include "engine/core/Node.h"
#include "ui/DisplaySettings.h"

void IdleLoop::OnEnable() { Follow(); }

void IdleLoop::Update() { Follow(); }

void IdleLoop::Follow() {
    engine::Node& node = GetNode();
    // Taken once, before the first loop moves the node; a later capture could store a pose from
    // mid-motion.
    if (!rested) {
        rested = true;
        restPosition = node.LocalPosition();
        restScale = node.LocalScale();
        restAngles = node.LocalEulerAngles();
    }
    const bool calm = DisplaySettings::Single().CalmMotion();
    if (calm && loop.IsActive()) {
        loop.Kill();
        node.SetLocalPosition(restPosition);
        node.SetLocalScale(restScale);
        node.SetLocalEulerAngles(restAngles);
    } else if (!calm && !loop.IsActive() && start) {
        loop = start(node);
    }
}

void AddIdleLoop(engine::Node& node, std::function<engine::Tween(engine::Node& node)> start) {
    node.AddComponent<IdleLoop>().start = std::move(start);
}
