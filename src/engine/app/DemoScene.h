#pragma once
// A small scene that shows the loop is alive: a node travelling a path and a routine that logs
// once a second. Used until the game's own scenes are registered, and by engine checks.
#include "engine/core/Scene.h"

namespace engine {

void BuildDemoScene(Scene& scene);

}  // namespace engine
