#include "GameSetup.h"

#include "data/GameState.h"
#include "game/FishManager.h"
#include "game/FishingLogic.h"
#include "engine/app/DemoScene.h"
#include "engine/core/World.h"
#include "scenes/FishingBoatsScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoadingState.h"
#include "templates/FishTemplates.h"
#include "templates/HookTemplates.h"
#include "view/Main/MainView.h"
#include "view/ViewState.h"

void RegisterGame(engine::World& world) {
    // Build indices follow this order: the loading scene must be 0, the game's start.
    world.RegisterScene(LoadingSceneName, BuildLoadingScene);
    world.RegisterScene("FishingBoats", BuildFishingBoatsScene);
    world.RegisterScene("Demo", engine::BuildDemoScene);
    RegisterFishTemplates();
    RegisterHookTemplates();
    RegisterGameState();
    RegisterFishState();
    RegisterFishingState();
    RegisterLoadingState();
    RegisterViewState();
    RegisterMainViewState();
}
