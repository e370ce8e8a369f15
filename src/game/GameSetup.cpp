/*
 * Connects the game to the engine. RegisterGame names the scenes first, then registers the object
 * templates, loads the display settings and registers the state of the game's modules.
 * GameGallerySamples is separate from that sequence: it only fills in a description of sample
 * content and skin pictures for the widget gallery.
 */
#include "GameSetup.h"

#include "cloud/CloudState.h"
#include "collection/AlbumState.h"
#include "customers/CustomerState.h"
#include "customers/CustomerTemplates.h"
#include "economy/BaitState.h"
#include "economy/HudLayoutState.h"
#include "economy/MainViewState.h"
#include "economy/MoneyItemState.h"
#include "economy/ShopState.h"
#include "engine/app/DemoScene.h"
#include "engine/core/World.h"
#include "engine/ui/Gallery.h"
#include "fishing/FishManagerState.h"
#include "fishing/FishTemplates.h"
#include "fishing/FishingLogicState.h"
#include "fishing/HookTemplates.h"
#include "localization/ShownTextsState.h"
#include "save/GameState.h"
#include "scenes/FishingBoatsScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/LoadingState.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/ScrapeView.h"
#include "ui/DisplaySettings.h"
#include "ui/ViewState.h"

// Call this once the preferences are open, because the display settings are loaded from them
// partway through. Scenes are passed as builder functions; none is called here.
void RegisterGame(engine::World& world) {
    // Build indices follow this order: the loading scene must be 0, the game's start.
    world.RegisterScene(LoadingSceneName, BuildLoadingScene);
    // Takes build index 1, and the demo below takes 2; a scene inserted above them would shift
    // both.
    world.RegisterScene("FishingBoats", BuildFishingBoatsScene);
    world.RegisterScene("Demo", engine::BuildDemoScene);
    // From here on the calls take no world, so what they set up does not hang on the `world`
    // argument.
    RegisterFishTemplates();
    RegisterHookTemplates();
    RegisterScrapeTemplates();
    RegisterCustomerTemplates();
    DisplaySettings::Single().Load();  // the preferences are open by now
    RegisterGameState();
    RegisterCloudState();
    RegisterFishState();
    RegisterFishingState();
    RegisterLoadingState();
    RegisterViewState();
    RegisterMainViewState();
    RegisterShopState();
    RegisterScrapeState();
    RegisterHudLayoutState();
    RegisterCustomerState();
    RegisterBaitState();
    RegisterAlbumState();
    RegisterMoneyItemState();
    RegisterShownTextsState();
}

engine::GallerySamples GameGallerySamples() {
    // Designated initialisers must keep the order in which the fields are declared, in the nested
    // skin as well, or this stops compiling. The UV rectangle starts at 0.85 and is 0.15 high, so
    // it ends exactly at 1, the texture's edge, while its width of 2 spans two texture widths.
    return {
        .picture = "Image/fish/1/11001",
        .richText = "获得 <color=#F5D62E>1.2K</color> 金币，深度 <color=#E37D23>120</color> 米",
        .scrollingTexture = "Image/scene/water",
        .scrollingUv = {0, 0.85f, 2, 0.15f},  // the turquoise top of the water column
        .skin = {.panel = "Image/ui/panel",
                 .panelBorder = {48, 48, 48, 48},
                 .primaryButton = "Image/ui/button_primary",
                 .secondaryButton = "Image/ui/button_secondary",
                 .holdArrow = "Image/ui/arrow_left",
                 .sliderTrack = "Image/ui/slider_track",
                 .sliderKnob = "Image/ui/slider_knob",
                 .barFrame = "Image/ui/bar_frame",
                 .barBorder = {16, 16, 16, 16},
                 .horizontalFill = "Image/ui/bar_fill_green",
                 .verticalFill = "Image/ui/bar_fill_gold",
                 .radialFill = "Image/ui/coin",
                 .ink = engine::Color::Hex(0x4A2C12),
                 .background = engine::Color::Hex(0xBFEFF5)},
    };
}
