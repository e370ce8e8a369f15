#pragma once
// Guard of the main scene: opened without start-up (no configuration service yet), it sends
// the game back to the loading scene, build index 0, and keeps the rest of the scene from
// running meanwhile. Place it on the scene's first root so it wakes before anything else.
#include "engine/core/Component.h"

class GameCheck : public engine::Component {
public:
    void Awake() override;
};
