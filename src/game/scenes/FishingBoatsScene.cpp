#include "scenes/FishingBoatsScene.h"

#include "collection/AlbumView.h"
#include "collection/AlbumViewBuilder.h"
#include "collection/InventoryView.h"
#include "collection/InventoryViewBuilder.h"
#include "customers/CustomerSceneBuilder.h"
#include "economy/BaitView.h"
#include "economy/BaitViewBuilder.h"
#include "economy/CoinFlight.h"
#include "economy/MainView.h"
#include "economy/MainViewBuilder.h"
#include "economy/ShopView.h"
#include "economy/ShopViewBuilder.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "fishing/CameraFollow.h"
#include "fishing/CoinRewardView.h"
#include "fishing/CoinRewardViewBuilder.h"
#include "fishing/DeckPlayer.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/ResultView.h"
#include "fishing/ResultViewBuilder.h"
#include "scenes/Bubbles.h"
#include "scenes/DeckFraming.h"
#include "scenes/DeckScenery.h"
#include "scenes/DepthLabels.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SkyScenery.h"
#include "scenes/WaterColumnScenery.h"
#include "scraping/HelpViewBuilder.h"
#include "scraping/ScrapeView.h"
#include "scraping/ScrapeViewBuilder.h"
#include "services/SoundManager.h"
#include "startup/GameCheck.h"
#include "ui/Popups.h"

namespace {

namespace L = SceneryLayout;

// Far above and beside the water column, where the boat's camera never looks.
constexpr engine::Vec2 ScrapeSpace{1000, 1000};

void Scenery(engine::Scene& scene) {
    engine::Node& scenery = scene.CreateRoot("Scenery");
    BuildSkyScenery(scenery);
    BuildDeckPlayer(BuildDeckScenery(scenery));
    BuildWaterColumnScenery(scenery);
    BuildBubbles(scenery);
    scenery.CreateChild("playerCameraPos").SetLocalPosition({L::PlayerCamera.x, L::PlayerCamera.y, 0});
    scenery.CreateChild("customerParent").SetLocalPosition({L::CustomerPoint.x, L::CustomerPoint.y, 0});
}

CameraFollow& CameraRig(engine::Scene& scene) {
    engine::Node& rig = scene.CreateRoot("CameraRig");
    rig.SetLocalPosition({L::PlayerCamera.x, L::PlayerCamera.y, L::CameraZ});
    auto& camera = rig.CreateChild("Main Camera").AddComponent<engine::Camera>();
    const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    camera.SetOrthographicSize(aspect > L::WideFrom ? L::WideHalfHeight : L::NarrowHalfHeight);
    // Above the sky tiles and below the seabed nothing is drawn; the sky's top colour hides that.
    camera.SetBackgroundColor(engine::Color::Hex(0xA8E6F4));
    // ±12 keeps the view inside the walls on screens up to about 2.2:1.
    return AttachCameraFollow(rig, camera, *scene.Find("Scenery/playerCameraPos"), -12, 12);
}

// The spawner and the cast controller. Depth counts from the hook point at the water line, so
// the fish live under a parent at that height and the swimming rules' world y agree with it.
void Fishing(engine::Scene& scene, CameraFollow& follow) {
    engine::Node& fishParent = scene.CreateRoot("fishParent");
    fishParent.SetLocalPosition({0, L::LineEntry.y, 0});
    scene.CreateRoot("FishManager").AddComponent<FishManager>().fishParent = fishParent.Ref();

    auto& logic = scene.CreateRoot("FishingLogic").AddComponent<FishingLogic>();
    logic.hookPoint = scene.Find("Scenery/Deck/Rod/hookPoint")->Ref();
    logic.playerCameraPos = scene.Find("Scenery/playerCameraPos")->Ref();
    auto* camera = scene.Find("CameraRig/Main Camera")->GetComponent<engine::Camera>();
    logic.cameraWord = RefTo(*camera);
    logic.cameraFollow = RefTo(follow);
    BindCastScreens(logic.screens);
    logic.screens.showResult = [] {
        if (ResultView::Instance) ResultView::Instance->Show();
    };
}

// The main screen's buttons open the popups of the scene.
void LinkMainView(engine::Node& mainView) {
    MainView::Links& links = mainView.GetComponent<MainView>()->links;
    links.showShop = [] {
        if (ShopView::Instance) ShopView::Instance->Show();
    };
    links.showScrape = [] {
        if (ScrapeView::Instance) ScrapeView::Instance->Show();
    };
    links.showAlbum = [] {
        if (AlbumView::Instance) AlbumView::Instance->Show();
    };
    links.showInventory = [](int type) {
        if (InventoryView::Instance)
            InventoryView::Instance->Show(type == 1 ? InventoryType::Food : InventoryType::Fish);
    };
    links.showBait = [] {
        if (BaitView::Instance) BaitView::Instance->Show();
    };
}

}  // namespace

void BuildFishingBoatsScene(engine::Scene& scene) {
    scene.CreateRoot("GameCheck").AddComponent<GameCheck>();
    Scenery(scene);
    CameraFollow& rig = CameraRig(scene);
    auto& framing = scene.Find("Scenery/playerCameraPos")->AddComponent<DeckFraming>();
    framing.cameraRig = rig.GetNode().Ref();
    framing.homeY = L::PlayerCamera.y;
    scene.Find("Scenery/Column/DepthLines")->GetComponent<DepthLabels>()->cameraRig = rig.GetNode().Ref();
    Fishing(scene, rig);
    BuildCustomers(scene);
    BuildSoundManager();
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildNotice(canvas);
    BuildSettingView(canvas);
    BuildShareView(canvas);
    // Under the coin reward popup, which shows an album tab's reward over it: already paid
    // with the claim, so the popup's plain claim adds nothing more.
    BuildAlbumView(canvas).GetComponent<AlbumView>()->showReward = [](int money) {
        if (CoinRewardView::Instance) CoinRewardView::Instance->Show(money, money);
    };
    BuildInventoryView(canvas);
    BuildResultView(canvas);
    BuildCoinRewardView(canvas);
    BuildShopView(canvas);
    BuildBaitView(canvas);
    LinkMainView(BuildMainView(canvas));
    BuildCoinFlight(&scene, scene.Find("MainView/mainPanel/money"));
    // The scraping scene space lives far from the boat, out of the boat camera's reach.
    engine::Node& scrapeParent = scene.CreateRoot("scrapeParent");
    scrapeParent.SetLocalPosition({ScrapeSpace.x, ScrapeSpace.y, 0});
    BuildScrapeView(canvas, scrapeParent);
    BuildHelpView(canvas, scrapeParent);
    BindCustomerLinks(scene);
}
