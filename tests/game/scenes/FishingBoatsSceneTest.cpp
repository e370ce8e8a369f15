// The main scene's scenery: the names later code finds, the water column that the hook and the
// fish need (walls at +-25, deep enough for the longest line), darker water further down, and
// depth lines that agree with the depth the game reports.
#include "scenes/FishingBoatsScene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "fishing/Wall.h"
#include "game/Sandbox.h"
#include "scenes/SceneryLayout.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"

namespace {

class FishingBoatsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        sandbox.OpenPreferences();
        engine::Resources::SetRoot(KELPMOOR_ASSETS_DIR);
        engine::TextureCache::RegisterLoaders();
        ResourceManager::Single().Dispose();
        engine::Screen::SetSize(1920, 1080);
        engine::Log::SetQuiet(true);
        // Start-up has run: the guard lets the scene be.
        world.RegisterScene("Loading", [](engine::Scene& s) { s.CreateRoot("ConfigInit").AddComponent<ConfigInit>(); });
        world.RegisterScene("FishingBoats", BuildFishingBoatsScene);
        world.LoadScene(0);
        world.Step(1.0f / 60);
        world.LoadScene(1);
        world.Step(1.0f / 60);
    }
    void TearDown() override { engine::Log::SetQuiet(false); }

    // The node at `path`; a missing one fails the test and stands in as an empty node.
    engine::Node& At(const std::string& path) {
        if (engine::Node* node = world.FindPath(path)) return *node;
        ADD_FAILURE() << "no node " << path;
        return world.CreateNode("missing");
    }

    // The scene keeps the player's state; declared first, so it goes after the world's hand-off.
    Sandbox sandbox;
    engine::World world;
};

TEST_F(FishingBoatsSceneTest, NodesLaterCodeFindsByName) {
    ASSERT_EQ(world.ActiveScene()->Name(), "FishingBoats");
    for (const char* path :
         {"GameCheck", "Scenery/Sky", "Scenery/Sea", "Scenery/Deck/Hull", "Scenery/Deck/Rod/hookPoint",
          "Scenery/Deck/Table", "Scenery/Deck/Counter", "Scenery/Deck/colliderFishing", "Scenery/Deck/colliderScrape",
          "Scenery/Deck/colliderFeed", "Scenery/Column/WallLeft", "Scenery/Column/WallRight",
          "Scenery/Column/DepthLines", "Scenery/playerCameraPos", "Scenery/customerParent", "CameraRig/Main Camera"})
        EXPECT_NE(world.FindPath(path), nullptr) << path;
    EXPECT_NE(At("Canvas").GetComponent<engine::Canvas>(), nullptr);
}

TEST_F(FishingBoatsSceneTest, DeckSpotsAreTriggersInWalkOrderUnderOneParent) {
    engine::Node& fishing = At("Scenery/Deck/colliderFishing");
    engine::Node& scrape = At("Scenery/Deck/colliderScrape");
    engine::Node& feed = At("Scenery/Deck/colliderFeed");
    EXPECT_LT(fishing.LocalPosition().x, scrape.LocalPosition().x);
    EXPECT_LT(scrape.LocalPosition().x, feed.LocalPosition().x);
    for (engine::Node* spot : {&fishing, &scrape, &feed}) {
        EXPECT_EQ(spot->Parent(), fishing.Parent());
        auto* shape = spot->GetComponent<engine::Collider2D>();
        ASSERT_NE(shape, nullptr) << spot->Name();
        EXPECT_TRUE(shape->IsTrigger());
        // On deck, above the water.
        EXPECT_GT(shape->Bounds().y, SceneryLayout::SurfaceY);
    }
    // The rod tip hangs over the water, left of the walk; its line meets the water below it,
    // and the hook, the fish and the depth lines all count depth from there.
    const engine::Vec3 tip = At("Scenery/Deck/Rod/rodTip").Position();
    EXPECT_LT(tip.x, fishing.Position().x);
    EXPECT_GT(tip.y, SceneryLayout::SurfaceY);
    const engine::Vec3 entry = At("Scenery/Deck/Rod/hookPoint").Position();
    EXPECT_FLOAT_EQ(entry.x, tip.x);
    EXPECT_FLOAT_EQ(entry.y, SceneryLayout::SurfaceY);
    EXPECT_FLOAT_EQ(At("fishParent").Position().y, entry.y);
    EXPECT_FLOAT_EQ(At("Scenery/Column/DepthLines").Position().y, entry.y);
}

TEST_F(FishingBoatsSceneTest, CameraShowsTheDeckInTheUpperThird) {
    auto* camera = At("CameraRig/Main Camera").GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.0f);
    const engine::Vec2 deck = camera->WorldToScreenPoint(At("Scenery/Deck/colliderScrape").Position());
    EXPECT_LT(deck.y, 1080.0f / 3);
    EXPECT_GT(deck.y, 0.0f);
    const engine::Vec2 surface = camera->WorldToScreenPoint({0, SceneryLayout::SurfaceY, 0});
    EXPECT_LT(surface.y, 1080.0f / 2);
}

TEST(FishingBoatsSceneCamera, HalfHeightFollowsTheScreenShape) {
    struct Case {
        int w, h;
        float halfHeight;
    };
    for (const Case c : {Case{2400, 1080, 8}, Case{1920, 1080, 8}, Case{1440, 1080, 10}, Case{1080, 1920, 10}}) {
        engine::Screen::SetSize(c.w, c.h);
        engine::Log::SetQuiet(true);
        engine::World world;
        world.RegisterScene("FishingBoats", BuildFishingBoatsScene);
        world.LoadScene(0);
        auto* camera = world.FindPath("CameraRig/Main Camera")->GetComponent<engine::Camera>();
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.halfHeight) << c.w << "x" << c.h;
        engine::Log::SetQuiet(false);
    }
    engine::Screen::SetSize(1920, 1080);
}

TEST_F(FishingBoatsSceneTest, WallsCloseTheColumnAtPlusMinus25AllTheWayDown) {
    const int wallMask = engine::LayerMask::GetMask({"Wall"});
    ASSERT_EQ(wallMask, 256);
    // Between the rocks the walls stand exactly at the limit of the fish and the hook.
    for (float y : {-10.0f, -40.0f, -200.0f, -430.0f}) {
        const auto left = engine::Physics2D::Raycast({0, y}, {-1, 0}, 60, wallMask);
        const auto right = engine::Physics2D::Raycast({0, y}, {1, 0}, 60, wallMask);
        ASSERT_TRUE(left && right) << "y " << y;
        EXPECT_GE(left.point.x, -GameStatus::horizontalLimit - 0.01f) << "y " << y;
        EXPECT_LE(right.point.x, GameStatus::horizontalLimit + 0.01f) << "y " << y;
        EXPECT_EQ(left.node->Tag(), "Wall");
    }
    // The longest line (620 m below the rod tip) and the deepest fish stay in open water.
    const float tipY = At("Scenery/Deck/Rod/hookPoint").Position().y;
    const float deepestHook = tipY - 620 * GameStatus::depthometer;
    EXPECT_LT(SceneryLayout::ColumnBottomY, std::min(deepestHook, -425.0f));
    const auto floor = engine::Physics2D::Raycast({0, -5}, {0, -1}, 1000, wallMask);
    ASSERT_TRUE(floor);
    EXPECT_LT(floor.point.y, std::min(deepestHook, -425.0f));
    // Other layers do not see the walls.
    EXPECT_FALSE(engine::Physics2D::Raycast({0, -10}, {-1, 0}, 60, 1));
}

TEST_F(FishingBoatsSceneTest, RocksJutInFromBothSidesAtSeveralDepths) {
    engine::Node& rocks = At("Scenery/Column/Rocks");
    int left = 0, right = 0;
    float shallowest = 0, deepest = 0;
    for (engine::Node* rock : rocks.Children()) {
        auto* shape = rock->GetComponent<engine::Collider2D>();
        ASSERT_NE(shape, nullptr) << rock->Name();
        EXPECT_EQ(rock->Tag(), "Wall");
        const engine::Rect b = shape->Bounds();
        // Each rock reaches into the column but leaves most of it open.
        if (b.x < 0) {
            ++left;
            EXPECT_GT(b.x + b.w, -GameStatus::horizontalLimit + 3);
            EXPECT_LT(b.x + b.w, -10.0f);
        } else {
            ++right;
            EXPECT_LT(b.x, GameStatus::horizontalLimit - 3);
            EXPECT_GT(b.x, 10.0f);
        }
        shallowest = std::max(shallowest, b.y);
        deepest = std::min(deepest, b.y);
    }
    EXPECT_GE(left, 3);
    EXPECT_GE(right, 3);
    EXPECT_GT(shallowest, -60.0f);
    EXPECT_LT(deepest, -400.0f);
}

TEST_F(FishingBoatsSceneTest, EveryWallOffersEscapePointsInsideTheColumn) {
    std::vector<engine::Node*> walls = {&At("Scenery/Column/WallLeft"), &At("Scenery/Column/WallRight"),
                                        &At("Scenery/Column/Seabed")};
    for (engine::Node* rock : At("Scenery/Column/Rocks").Children()) walls.push_back(rock);
    for (engine::Node* wall : walls) {
        auto* behaviour = wall->GetComponent<Wall>();
        ASSERT_NE(behaviour, nullptr) << wall->Name();
        EXPECT_FALSE(behaviour->points.empty()) << wall->Name();
        for (const engine::NodeRef& point : behaviour->points) {
            ASSERT_TRUE(point) << wall->Name();
            const engine::Vec3 p = point->Position();
            // Fish only take points with |x| < 25, and a point inside a wall would trap them.
            EXPECT_LT(std::abs(p.x), GameStatus::horizontalLimit) << wall->Name() << "/" << point->Name();
            EXPECT_EQ(engine::Physics2D::OverlapPoint(p.xy(), 256), nullptr) << wall->Name() << "/" << point->Name();
        }
    }
}

// Mean brightness of a sprite's pixels.
float Brightness(const engine::Sprite& sprite) {
    SDL_Surface* s = sprite.texture->Surface();
    double sum = 0;
    int count = 0;
    for (int y = static_cast<int>(sprite.rect.y); y < static_cast<int>(sprite.rect.y + sprite.rect.h); y += 4)
        for (int x = static_cast<int>(sprite.rect.x); x < static_cast<int>(sprite.rect.x + sprite.rect.w); x += 4) {
            const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
            sum += px[0] + px[1] + px[2];
            ++count;
        }
    return static_cast<float>(sum / count);
}

TEST_F(FishingBoatsSceneTest, WaterDarkensBandByBandWithDepth) {
    engine::Node& water = At("Scenery/Column/Water");
    ASSERT_GE(water.ChildCount(), 4);
    float above = 1e9f, previousY = 1e9f;
    for (engine::Node* band : water.Children()) {
        auto* renderer = band->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->GetSprite()) << band->Name();
        EXPECT_LT(band->Position().y, previousY);
        const float b = Brightness(*renderer->GetSprite());
        EXPECT_LT(b, above) << band->Name();
        above = b;
        previousY = band->Position().y;
    }
    // The deepest band is near-black navy.
    EXPECT_LT(above, 3 * 40.0f);
}

TEST_F(FishingBoatsSceneTest, DepthLinesSitEveryTenMetresBelowTheRodTip) {
    const float tipY = At("Scenery/Deck/Rod/hookPoint").Position().y;
    struct Case {
        int metres;
    };
    for (const Case c : {Case{10}, Case{100}, Case{350}, Case{620}}) {
        engine::Node& line = At("Scenery/Column/DepthLines/line_" + std::to_string(c.metres));
        // The depth the game reports for a hook at this line.
        const float depth = -(line.Position().y - tipY) / GameStatus::depthometer;
        EXPECT_NEAR(depth, static_cast<float>(c.metres), 1e-3f);
    }
    EXPECT_EQ(world.FindPath("Scenery/Column/DepthLines/line_15"), nullptr);
}

}  // namespace
