#include "GameSetup.h"

#include "engine/app/DemoScene.h"
#include "engine/core/World.h"

void RegisterGame(engine::World& world) {
    // The game's loading and main scenes are not in yet: start the engine demo.
    world.RegisterScene("Demo", engine::BuildDemoScene);
}
