#pragma once
// Calls `refresh` whenever a display setting changes, for as long as its node lives: how a
// screen redraws its depth colours when the player turns high contrast on. The settings outlive
// every world, so the listener goes with the component even when a world is freed without
// OnDestroy.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

class DisplayRefresh : public engine::Component {
public:
    std::function<void()> refresh;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Connection listener;
};

DisplayRefresh& OnDisplayChange(engine::Node& node, std::function<void()> refresh);
