#pragma once
// Pieces on their own: a small tile map of scales (or a spine holder) in front of the real
// knife template, a stand-in host that counts what the pieces ask of it, toasts and sounds.
// The knife does not measure here: a test sets its speed and direction and moves it by hand.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"
#include "game/view/PopupFixture.h"
#include "platform/LogCapture.h"
#include "scraping/FishScaleTile.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/FishTileItem.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeHost.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/Thorns.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

class FakeHost : public ScrapeHost {
public:
    explicit FakeHost(ScrapeHost*& slot) { Enter(slot); }

    KnifeMove* knife = nullptr;
    bool waiting = false;
    bool actioned = false;
    int paid = 0;
    int reportedCount = -1;
    int durability = 2;
    engine::Node* models = nullptr;

    KnifeMove* Knife() const override { return knife; }
    bool IsWaiting() const override { return waiting; }
    void SetActioned() override { actioned = true; }
    void IncrementTotalValue() override {
        actioned = true;
        ++paid;
    }
    void SetPieceCount(int count) override { reportedCount = count; }
    int PieceDurability() const override { return durability; }
    engine::Node* ModelParent() const override { return models; }
};

class PieceTest : public PopupTest {
protected:
    static constexpr float Cell = 0.5f;
    static constexpr float Slow = 500;    // below the knife's break speed
    static constexpr float Fast = 50000;  // far above it

    void SetUp() override {
        PopupTest::SetUp();
        std::filesystem::create_directories(root / "Tiles");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (root / "Tiles" / "DamageTile.png").string().c_str()), 0);
        SDL_FreeSurface(s);
        engine::TextureCache::RegisterLoaders();
        engine::Tile::RegisterLoader();
        BuildTips();
        engine::Random::Seed(7);
        IKnifeConfig record;
        record.id = 1;
        record.speed = 2000;
        record.damage = 2;
        RegisterScrapeTemplates({record});
        models = &world.CreateNode("models");
        host.models = models;
        barnacles.models = models;
        engine::Node* node = engine::Prefabs::Instantiate("prefab/knife/knife_1");
        ASSERT_NE(node, nullptr);
        knife = node->GetComponent<KnifeMove>();
        knife->config = record;
        host.knife = knife;
        barnacles.knife = knife;
        Frames(1);
        knife->isMoving = false;  // the tests set what it would have measured
        Park();
    }
    void TearDown() override {
        engine::Prefabs::Clear();
        PopupTest::TearDown();
    }

    /// A row-major map of `columns` x `rows` scale cells, lower-left cell centred at the origin.
    FishScalesTilemap& Map(int columns, int rows = 1,
                           FishScalesTilemap::FishType type = FishScalesTilemap::FishType::Scale) {
        engine::Node& node = models->CreateChild("map");
        node.SetLocalPosition({-Cell / 2, -Cell / 2, 0});
        node.AddComponent<engine::Grid>().SetCellSize({Cell, Cell, 0});
        auto& map = node.AddComponent<engine::Tilemap>();
        auto tile = std::make_shared<FishScaleTile>();
        tile->objectTemplate = type == FishScalesTilemap::FishType::Barnacle ? ScrapeKeys::Barnacle : ScrapeKeys::Scale;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) map.SetTile({x, y, 0}, tile);
        auto& scales = node.AddComponent<FishScalesTilemap>();
        scales.tilemap = engine::RefTo(map);
        scales.fishType = type;
        scales.breakEffectPrefab = ScrapeKeys::Burst;
        return scales;
    }
    /// Past the pieces' start-up delays.
    void Settle() { Frames(40); }

    /// The knife off to the left of everything, then one frame.
    void Park() { MoveKnife({-3, 0}); }
    void MoveKnife(engine::Vec2 at) {
        knife->GetNode().SetPosition({at.x, at.y, 0});
        Frames(1);
    }
    /// A stroke along y from x0 to x1 in steps of a quarter cell at `speed`, moving the way it goes.
    void Stroke(float speed, float x0, float x1, float y = 0) {
        knife->mouseSpeed = speed;
        knife->mouseDelta = {x1 >= x0 ? 1.0f : -1.0f, 0, 0};
        const float step = (x1 >= x0 ? 1 : -1) * Cell / 4;
        for (float x = x0; (x1 >= x0) ? x <= x1 : x >= x1; x += step) MoveKnife({x, y});
        // Off the row without touching anything on the way back.
        MoveKnife({x1, y + 50});
        MoveKnife({-3, y + 50});
        Park();
    }
    static int Pieces(const FishScalesTilemap& map) { return map.tilemap->TileCount(); }

    LogCapture log;  // pictures are missing in this folder
    FakeHost host{ScrapeHost::scrapeScreen};
    FakeHost barnacles{ScrapeHost::barnacleScreen};
    engine::Node* models = nullptr;
    KnifeMove* knife = nullptr;
};
