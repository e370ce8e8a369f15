#pragma once
// Calls `refresh` whenever a display setting changes, for as long as its node lives: how a
// screen redraws its depth colours when the player turns high contrast on.
#include <functional>

#include "engine/core/Component.h"

class DisplayRefresh : public engine::Component {
public:
    std::function<void()> refresh;

    void Awake() override;
    void OnDestroy() override;

private:
    int listener = 0;
};

DisplayRefresh& OnDisplayChange(engine::Node& node, std::function<void()> refresh);
