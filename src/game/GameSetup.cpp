#include "GameSetup.h"

#include "save/GameState.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "engine/app/DemoScene.h"
#include "engine/core/World.h"
#include "scenes/FishingBoatsScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoadingState.h"
#include "fishing/FishTemplates.h"
#include "fishing/HookTemplates.h"
#include "economy/MainView.h"
#include "economy/ShopState.h"
#include "ui/ViewState.h"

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
    RegisterShopState();
}
