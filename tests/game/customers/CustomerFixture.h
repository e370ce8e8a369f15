#pragma once
// The counter as the main scene builds it, over the popup fixture (sound, pointer, canvas): a
// fresh player record, the shared flags, a fifteen-customer table with a picture for each, the
// customer, food and money templates, the toasts, the coin reward popup, a recording
// advertising backend and the localised customer names. `Start` makes the queue and lets it
// restore the saved customer.
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "customers/CustomerManager.h"
#include "customers/CustomerTemplates.h"
#include "engine/platform/Random.h"
#include "engine/render/TextureCache.h"
#include "game/Sandbox.h"
#include "game/result/ResultFixture.h"
#include "localization/LocalInit.h"
#include "startup/GameStatus.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

// Sort ids of the test table with a role.
constexpr int HelpSort = 3;  // barnacles: degree 30, cash 15

class CustomerTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        sandbox.emplace(root / "data");
        engine::Random::Seed(7);
        Sandbox::LoadRecord();
        sandbox->UseAds(ads);
        engine::TextureCache::RegisterLoaders();
        table = Table();
        for (const ICustomerConfig& c : table) WritePicture(fmt::format("Image/customer/{}", c.id));
        RegisterCustomerTemplates(table);
        BuildTips();
        {
            engine::World::BuildScope scope;
            status = &world.CreateNode("GameStatus").AddComponent<GameStatus>();
            config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
            config->customerConfigs = table;
            auto& names = world.CreateNode("LocalInit").AddComponent<LocalInit>();
            names.LanguageName = "cn";
            for (const ICustomerConfig& c : table) names.maps["cn"][c.name] = "客人" + std::to_string(c.sortId);
            parent = &world.CreateNode("customerParent");
            parent->SetLocalPosition({11.2f, -0.6f, 0});
            startFeed = &world.CreateNode("startFeed");
            startFeed->SetLocalPosition({5.6f, 2.7f, 0});
        }
        BuildCoinRewardView(*canvas);
        Frames(40);  // past the toasts' first half second
    }
    void TearDown() override {
        sandbox.reset();
        PopupTest::TearDown();
    }

    /// Sort i: id 1000 + i, hunger 100 i, cash 10 i, weight 10; sort 3 asks for help.
    static std::vector<ICustomerConfig> Table() {
        std::vector<ICustomerConfig> rows;
        for (int i = 1; i <= 15; ++i) {
            ICustomerConfig c;
            c.id = 1000 + i;
            c.sortId = i;
            c.type = 1;
            c.name = fmt::format("cust_{}", i);
            c.degree = 100 * i;
            c.cash = 10 * i;
            c.weight = 10;
            rows.push_back(c);
        }
        rows[HelpSort - 1].type = 2;
        rows[HelpSort - 1].degree = 30;
        rows[HelpSort - 1].cash = 15;
        rows[HelpSort - 1].endurance = 1;
        return rows;
    }
    void WritePicture(const std::string& key) const {
        const auto file = root / (key + ".png");
        std::filesystem::create_directories(file.parent_path());
        // Opaque, so a barnacle map over it has cells.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 150, 90, 255));
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }

    /// Makes the queue with the saved record as it stands, and lets it start.
    void Start() {
        {
            engine::World::BuildScope scope;
            queue = &world.CreateNode("CustomerManager").AddComponent<CustomerManager>();
            queue->customerParent = parent->Ref();
            queue->startFeed = startFeed->Ref();
        }
        Frames(1);
    }
    /// The saved customer before Start.
    void Save(int custId, int custHunger, int maxIndex = 1) {
        Data().custId = custId;
        Data().custHunger = custHunger;
        Data().customerMaxIndex = maxIndex;
    }
    void Meat(std::vector<int> values) {
        Data().scaledFishes.clear();
        for (int v : values) Data().scaledFishes.push_back(FishData{.id = 11001, .value = v});
    }
    std::vector<int> MeatLeft() const {
        std::vector<int> values;
        for (const FishData& m : GameData::Single().dataMap.scaledFishes) values.push_back(m.value);
        return values;
    }
    static DataMap& Data() { return GameData::Single().dataMap; }
    /// Runs until the queue is idle again (at most `seconds`).
    void UntilIdle(float seconds = 6) {
        for (int i = 0; i < seconds * 60 && queue->isBusy; ++i) Frames(1);
    }
    /// The record as a restart would read it.
    static DataMap Reloaded() {
        const DataMap live = GameData::Single().dataMap;
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        DataMap saved = GameData::Single().dataMap;
        GameData::Single().dataMap = live;
        return saved;
    }
    int Shown(const std::string& text) const {
        const auto tips = Tips::single()->ShownTips();
        return static_cast<int>(std::count(tips.begin(), tips.end(), text));
    }
    bool Logged(const std::string& part) const { return sandbox->log.Holds(part); }
    std::string NameLine() const { return queue->customer->textName->Text(); }

    std::optional<Sandbox> sandbox;
    std::vector<ICustomerConfig> table;
    FakeAds ads;
    GameStatus* status = nullptr;
    ConfigInit* config = nullptr;
    engine::Node* parent = nullptr;
    engine::Node* startFeed = nullptr;
    CustomerManager* queue = nullptr;
};
