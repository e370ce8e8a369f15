#pragma once
// The scraping screen as the main scene builds it, over a player record in a sandbox, a small species and knife table,
// and species pictures that are plain opaque rectangles (so every model's scales fill a known grid).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/Tile.h"
#include "game/Sandbox.h"
#include "game/result/ResultFixture.h"
#include "save/GameData.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/FishTileItem.h"
#include "scraping/ScrapeModels.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/ScrapeView.h"
#include "scraping/ScrapeViewBuilder.h"
#include "tables/ConfigInit.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

// Species of the test table.
constexpr int Bream = 11001;    // full value 20, scales of durability 1
constexpr int Shrimp = 11002;   // full value 4
constexpr int Grouper = 11003;  // full value 100, durability 3
constexpr int NoModel = 11004;  // a fish of the table without a scraping model
constexpr int Unknown = 99999;  // in no table

class ScrapeTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        sandbox.emplace(root / "data");
        Sandbox::LoadRecord();
        sandbox->UseAds(ads);
        engine::TextureCache::RegisterLoaders();
        engine::Tile::RegisterLoader();
        const std::vector<IFishConfig> species = {Species(Bream, 20, 1), Species(Shrimp, 4, 1),
                                                  Species(Grouper, 100, 3)};
        for (const IFishConfig& fish : species) Rectangle(fish.FishIcon(), 64, 32);
        std::vector<IKnifeConfig> knives = {Knife(1, 1, 1), Knife(2, 1, 2), Knife(3, 2, 3)};
        RegisterScrapeTemplates(knives);
        RegisterScrapeModels(species);
        {
            engine::World::BuildScope scope;
            auto& config = world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
            config.fishConfigs = species;
            config.fishConfigs.push_back(Species(NoModel, 10, 1));
            config.knifeConfigs = knives;
        }
        BuildTips();
        engine::Node& parent = world.CreateNode("scrapeParent");
        parent.SetLocalPosition({1000, 1000, 0});
        BuildScrapeView(*canvas, parent);
        Frames(1);
    }
    void TearDown() override {
        engine::Prefabs::Clear();
        sandbox.reset();
        PopupTest::TearDown();
    }

    static IFishConfig Species(int id, int scaleCount, int durability) {
        IFishConfig c;
        c.id = id;
        c.type = 1;
        c.name = "species_" + std::to_string(id);
        c.scaleCount = scaleCount;
        c.scaleDurability = durability;
        return c;
    }
    static IKnifeConfig Knife(int level, int id, int damage) {
        IKnifeConfig k;
        k.level = level;
        k.id = id;
        k.damage = damage;
        k.speed = 2000;
        return k;
    }
    void Rectangle(const std::string& key, int w, int h) {
        const auto file = root / (key + ".png");
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 120, 200, 255));
        ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    static void Bag(const std::vector<int>& ids) {
        for (int id : ids) GameData::Single().FishDatas().push_back(FishData{.id = id});
    }
    ScrapeView& View() const { return *ScrapeView::Instance; }
    /// Opens the screen and runs until the first model has entered and its pieces have started.
    void Open() {
        View().Show();
        Frames(45);
    }
    /// The pieces of the model on screen.
    std::vector<FishTileItem*> Pieces() const {
        const ScrapeItem* model = View().nowFishObj.Get();
        return model ? model->GetNode().GetComponentsInChildren<FishTileItem>() : std::vector<FishTileItem*>{};
    }
    /// Takes `count` pieces off as the knife would (all of them for -1).
    void Remove(int count = -1) {
        int n = 0;
        for (FishTileItem* piece : Pieces())
            if (count < 0 || n++ < count) piece->ApplyDamage(99);
    }
    static std::vector<int> Ids(const std::vector<FishData>& list) {
        std::vector<int> ids;
        for (const FishData& f : list) ids.push_back(f.id);
        return ids;
    }
    std::vector<int> ListIds() const {
        std::vector<int> ids;
        for (const auto& entry : View().fishItems) ids.push_back(entry->fishConfig.id);
        return ids;
    }
    /// The record as a restart would read it from disk.
    static DataMap Saved() {
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        return GameData::Single().dataMap;
    }

    std::optional<Sandbox> sandbox;
    FakeAds ads;
};
