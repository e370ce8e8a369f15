#pragma once
// The main screen as the scene builds it, over the popup fixture (sound, pointer, canvas), with
// a fresh player record in a sandbox in the test's folder, the shared flags, a few fish species, the toasts,
// the deck figure and the notice popup. Calls to the screens of later issues are journaled once
// linked. The clock is run past the toasts' first half second, so every tip shows.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "economy/MainView.h"
#include "economy/MainViewBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/PlayerMove.h"
#include "game/Sandbox.h"
#include "game/view/PopupFixture.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

class MainViewTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        sandbox.emplace(root / "data");
        Sandbox::LoadRecord();
        BuildTips();
        {
            engine::World::BuildScope scope;
            status = &world.CreateNode("GameStatus").AddComponent<GameStatus>();
            config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
            config->fishConfigs = {Species(11001, 1), Species(30001, 3), Species(11002, 1), Species(20001, 2)};
            player = &world.CreateNode("PlayerMove").AddComponent<PlayerMove>();
            auto& bubble = player->GetNode().CreateChild("feedIcon").AddComponent<engine::SpriteRenderer>();
            player->feedIcon = RefTo(bubble);
        }
        BuildNotice(*canvas);
    }
    void TearDown() override {
        sandbox.reset();
        AdsBridge::Instance().ads = nullptr;
        SetDebugCommands(false);
        PopupTest::TearDown();
    }

    /// Builds the view and lets it start; past the toasts' first half second.
    void Build() {
        BuildMainView(*canvas);
        view = MainView::Instance;
        Frames(40);
    }
    /// Every later screen recorded in `journal`.
    void LinkAll() {
        auto& l = view->links;
        auto note = [this](std::string entry) { return [this, entry] { journal.push_back(entry); }; };
        l.showShop = note("showShop");
        l.showAlbum = note("showAlbum");
        l.showInventory = [this](int type) { journal.push_back(fmt::format("showInventory({})", type)); };
        l.showBait = note("showBait");
        l.showScrape = note("showScrape");
        l.touristStep = [this](int step) { journal.push_back(fmt::format("tourist({})", step)); };
        l.clickFeed = note("clickFeed");
        l.clickHelp = note("clickHelp");
        l.clickFeedWithAd = note("clickFeedWithAd");
        l.customerBusy = [this] { return customerBusy; };
        l.showBusyTip = note("showBusyTip");
        l.getNextCustomer = note("getNextCustomer");
    }

    static IFishConfig Species(int id, int type) {
        IFishConfig f;
        f.id = id;
        f.type = type;
        return f;
    }
    GameData& Data() { return GameData::Single(); }
    void FillBag(int count) {
        for (int i = 0; i < count; ++i) Data().dataMap.unscaledFishes.push_back(FishData{.id = 11001});
    }
    void FillMeat(int count) {
        for (int i = 0; i < count; ++i) Data().dataMap.scaledFishes.push_back(FishData{.id = 11001, .value = 3});
    }
    std::string TextAt(const std::string& path) const {
        const engine::Node* node = world.FindPath(path);
        const auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        return label ? label->GetText() : "<no label " + path + ">";
    }
    int Shown(const std::string& text) const {
        const auto tips = Tips::single()->ShownTips();
        return static_cast<int>(std::count(tips.begin(), tips.end(), text));
    }
    void Key(const char* name, bool down) {
        engine::Input::QueueKey(name, down);
        Frames(1);
    }
    void Hold(const std::string& path, bool down) {
        engine::Node* node = world.FindPath(path);
        ASSERT_NE(node, nullptr) << path;
        const auto centre = engine::WidgetLayout::ScreenCenter(*node);
        ASSERT_TRUE(centre) << path;
        engine::Input::QueuePointer(down ? engine::PointerAction::Down : engine::PointerAction::Up,
                                    engine::MousePointerId, *centre);
        Frames(1);
    }
    int Clicks() const { return engine::Audio::PlayCount("UIClick"); }

    /// The sprite the deck figure's feed bubble shows.
    const std::shared_ptr<engine::Sprite>& FeedBubble() const { return player->feedIcon->GetSprite(); }

    std::optional<Sandbox> sandbox;
    GameStatus* status = nullptr;
    PlayerMove* player = nullptr;
    ConfigInit* config = nullptr;
    MainView* view = nullptr;
    std::vector<std::string> journal;
    bool customerBusy = false;
};
