/*
 * Exercises tile maps from cell arithmetic up to drawn pixels. The first fixture hangs a map under
 * an offset grid with uneven cells, so that mixing up axes or forgetting the origin gives wrong
 * numbers. Tests set tiles and read back cells, bounds and colours, and those about tile objects
 * step frames, because a map makes its first objects only once the world runs. The drawing fixture
 * instead renders a single tile and samples pixels of the picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <SDL_image.h>

#include "core/WorldFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/render/TextureCache.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tile.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "platform/TempFolder.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

// Compares each axis on its own with an absolute tolerance, as positions that went through
// transforms pick up rounding errors.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A grid of 0.5 x 0.25 cells at (10, 0) holding one tile map.
class TilemapTest : public WorldTest {
protected:
    // The base set-up has to run first, since the nodes are created in its world.
    void SetUp() override {
        WorldTest::SetUp();
        Node& grid = world.CreateNode("grid");
        grid.SetPosition({10, 0, 0});
        grid.AddComponent<Grid>().SetCellSize({0.5f, 0.25f, 0});
        map = &grid.CreateChild("map").AddComponent<Tilemap>();
        tile = std::make_shared<Tile>();
        tile->color = Color{0.8f, 0.6f, 0.4f, 1};
    }
    Tilemap* map = nullptr;
    std::shared_ptr<Tile> tile;
};

// A world point and the cell it is expected to fall into.
struct CellCase {
    Vec3 world;
    Vec3Int cell;
};

}  // namespace

TEST_F(TilemapTest, WorldPointsFallIntoTheirCells) {
    // Cells round down, not towards zero: x 8.74 is (8.74 - 10) / 0.5 = -2.52, so column -3, and y
    // -0.26 is -1.04 rows, so row -2. The last case shows that a depth offset stays in layer 0
    // when the cell size has no depth.
    const CellCase cases[] = {
        {{10.1f, 0.1f, 0}, {0, 0, 0}}, {{10.6f, 0.3f, 0}, {1, 1, 0}},     {{9.9f, -0.1f, 0}, {-1, -1, 0}},
        {{11, 0.5f, 0}, {2, 2, 0}},    {{8.74f, -0.26f, 0}, {-3, -2, 0}}, {{10.1f, 0.1f, -0.3f}, {0, 0, 0}},
    };
    for (const CellCase& c : cases) EXPECT_EQ(map->WorldToCell(c.world), c.cell) << c.world.x << "," << c.world.y;
    // The corner of cell (1, 2) is 10 + 1 * 0.5 and 2 * 0.25; its centre lies half a cell further,
    // by 0.25 and 0.125.
    ExpectNear(map->CellToWorld({1, 2, 0}), {10.5f, 0.5f, 0});
    ExpectNear(map->GetCellCenterWorld({1, 2, 0}), {10.75f, 0.625f, 0});
    ExpectNear(map->GetCellCenterWorld({-1, 0, 0}), {9.75f, 0.125f, 0});
}

TEST_F(TilemapTest, CellsFollowTheMapsNode) {
    map->GetNode().SetLocalEulerAngles({0, 0, 90});  // cell x now runs up the screen
    // After the quarter turn, 0.6 up is 0.6 / 0.5 = 1.2 columns and 0.1 to the left is 0.1 / 0.25
    // = 0.4 rows, which gives cell (1, 0).
    EXPECT_EQ(map->WorldToCell({10 - 0.1f, 0.6f, 0}), (Vec3Int{1, 0, 0}));
    ExpectNear(map->GetCellCenterWorld({0, 0, 0}), {10 - 0.125f, 0.25f, 0});
}

TEST_F(TilemapTest, BoundsHoldEveryTile) {
    EXPECT_EQ(map->CellBounds(), BoundsInt{});
    map->SetTile({-2, 1, 0}, tile);
    map->SetTile({3, -1, 0}, tile);
    const BoundsInt b = map->CellBounds();
    // Bounds are a lowest cell and a size: columns -2 to 3 make 6, rows -1 to 1 make 3, and one
    // layer makes 1. The far edge is exclusive, so column 3 is inside and column 4 is not.
    EXPECT_EQ(b, (BoundsInt{{-2, -1, 0}, {6, 3, 1}}));
    EXPECT_TRUE(b.Contains({3, 1, 0}));
    EXPECT_FALSE(b.Contains({4, 1, 0}));
    // Removing a tile shrinks the bounds to the tiles that remain, here a single cell.
    map->SetTile({3, -1, 0}, nullptr);
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-2, 1, 0}, {1, 1, 1}}));
    EXPECT_EQ(map->TileCount(), 1);
}

TEST_F(TilemapTest, CellColoursAndMatrices) {
    const Vec3Int at{1, 1, 0};
    map->SetTile(at, tile);
    EXPECT_EQ(map->GetColor(at), tile->color);
    map->SetColor(at, Color{1, 0, 0, 1});
    const Mat34 turned = Mat34::TRS({}, {0, 0, 30}, {1, 1, 1});
    map->SetTransformMatrix(at, turned);
    EXPECT_EQ(map->GetColor(at), (Color{1, 0, 0, 1}));
    // Row 1, column 0 of a turn about z is its sine, and sin 30 is 0.5; without a turn it is 0.
    EXPECT_NEAR(map->GetTransformMatrix(at).m[1][0], 0.5f, 1e-5f);

    map->SetTile(at, tile);  // the same tile again keeps the cell as it is
    EXPECT_EQ(map->GetColor(at), (Color{1, 0, 0, 1}));
    map->SetTile(at, std::make_shared<Tile>());  // another tile starts afresh
    EXPECT_EQ(map->GetColor(at), Color::White());
    EXPECT_EQ(map->GetTransformMatrix(at).m[1][0], 0);

    map->SetColor({5, 5, 0}, Color{0, 1, 0, 1});  // empty cells keep nothing
    EXPECT_EQ(map->GetColor({5, 5, 0}), Color::White());
    EXPECT_FALSE(map->HasTile({5, 5, 0}));
}

TEST_F(TilemapTest, CellsKeepTheirStateWhileTheMapGrowsAnyWay) {
    // Set far apart and out of order, so the map grows below, above and across layers.
    const Vec3Int order[] = {{0, 0, 0}, {5, 0, 0}, {-7, 3, 0}, {2, -9, 1}, {1, 1, -2}, {40, 2, 0}, {-1, 0, 0}};
    // Each cell gets its own shade of blue, i / 10, as a mark that shows whether its state moved
    // along with it when the storage grew.
    for (std::size_t i = 0; i < std::size(order); ++i) {
        map->SetTile(order[i], tile);
        map->SetColor(order[i], Color{0, 0, static_cast<float>(i) / 10, 1});
    }
    std::vector<Vec3Int> walked;
    map->ForEachCell([&](Vec3Int cell, const Tilemap::Cell& c) {
        walked.push_back(cell);
        EXPECT_EQ(c.tile, tile);
    });
    // The walk must visit cells in the order of Vec3Int's own comparison, whatever order they were
    // set in.
    std::vector<Vec3Int> sorted(std::begin(order), std::end(order));
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(walked, sorted);  // layer, row, then column
    for (std::size_t i = 0; i < std::size(order); ++i)
        EXPECT_EQ(map->GetColor(order[i]).b, static_cast<float>(i) / 10) << i;
    EXPECT_EQ(map->TileCount(), 7);
    // Columns -7 to 40 are 48, rows -9 to 3 are 13 and layers -2 to 1 are 4.
    EXPECT_EQ(map->CellBounds(), (BoundsInt{{-7, -9, -2}, {48, 13, 4}}));
    EXPECT_FALSE(map->HasTile({3, 0, 0}));

    // A block set at once reaches past the box on both sides and replaces a tile it covers.
    auto other = std::make_shared<Tile>();
    // Only (5, 0, 0) is already taken, so the count goes from 7 to 7 + 3 - 1 = 9.
    const Vec3Int block[] = {{-20, 0, 0}, {5, 0, 0}, {60, 30, 3}};
    map->SetTiles(block, other);
    for (Vec3Int c : block) EXPECT_EQ(map->GetTile(c), other);
    EXPECT_EQ(map->GetColor({5, 0, 0}), Color::White());  // the new tile's own colour
    EXPECT_EQ(map->GetColor({-7, 3, 0}).b, 0.2f);
    EXPECT_EQ(map->TileCount(), 9);
}

namespace {

struct Piece : Component {};

// Sizes each object to its cell, as the game's scale tiles do, and notes every call.
class SizedTile : public Tile {
public:
    // The call is noted before the null check, so a start without an object would be recorded too.
    void StartUp(Vec3Int cell, Tilemap& m, Node* instance) override {
        Tile::StartUp(cell, m, instance);
        calls.push_back(cell);
        if (instance) instance->SetLocalScale({m.CellSize().x, m.CellSize().y, 1});
    }
    std::vector<Vec3Int> calls;
};

}  // namespace

TEST_F(TilemapTest, StartMakesOneObjectPerTileAtItsCellCentre) {
    Prefabs::Register("prefab/test/tilePiece", [](Node& root) { root.AddComponent<Piece>(); });
    auto sized = std::make_shared<SizedTile>();
    sized->objectTemplate = "prefab/test/tilePiece";
    map->SetTile({0, 0, 0}, sized);
    map->SetTile({2, 1, 0}, sized);
    map->SetTile({-1, 0, 0}, tile);  // no template: no object
    EXPECT_EQ(map->GetNode().ChildCount(), 0);

    // The first frame starts the map, which makes objects for the two tiles with a template.
    Frames(1);
    EXPECT_EQ(map->GetNode().ChildCount(), 2);
    Node* piece = map->GetInstantiatedObject({2, 1, 0});
    ASSERT_NE(piece, nullptr);
    EXPECT_NE(piece->GetComponent<Piece>(), nullptr);
    ExpectNear(piece->Position(), map->GetCellCenterWorld({2, 1, 0}));
    ExpectNear(piece->LocalScale(), {0.5f, 0.25f, 1});
    EXPECT_EQ(sized->calls, (std::vector<Vec3Int>{{0, 0, 0}, {2, 1, 0}}));
    EXPECT_EQ(map->GetInstantiatedObject({-1, 0, 0}), nullptr);

    // Emptying a cell takes its object along; a tile set later gets its object at once.
    map->SetTile({2, 1, 0}, nullptr);
    EXPECT_TRUE(piece->IsDestroyed());
    map->SetTile({3, 3, 0}, sized);
    ASSERT_NE(map->GetInstantiatedObject({3, 3, 0}), nullptr);
    EXPECT_EQ(sized->calls.size(), 3u);
    Frames(1);
    // One object went and one came, so the count is two again once the frame has cleared the
    // destroyed one away.
    EXPECT_EQ(map->GetNode().ChildCount(), 2);
}

TEST_F(TilemapTest, AnObjectThatFillsMoreCellsIsStillFoundByItsOwn) {
    // The template sets tiles far off while the map makes objects, moving every cell.
    auto plain = tile;
    Tilemap* m = map;
    int far = 100;
    // Braces evaluate from left to right, so far++ gives the column and the raised value the row:
    // (100, 101), then (101, 102).
    Prefabs::Register("prefab/test/spreading", [m, plain, &far](Node&) { m->SetTile({far++, far, 0}, plain); });
    auto spreading = std::make_shared<Tile>();
    spreading->objectTemplate = "prefab/test/spreading";
    map->SetTile({0, 0, 0}, spreading);
    map->SetTile({1, 0, 0}, spreading);
    Frames(1);
    for (Vec3Int cell : {Vec3Int{0, 0, 0}, Vec3Int{1, 0, 0}}) {
        Node* made = map->GetInstantiatedObject(cell);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->LocalPosition(), map->GetCellCenterLocal(cell));
    }
    // Two tiles were set by the test and one more by each of the two objects made.
    EXPECT_EQ(map->TileCount(), 4);
    EXPECT_EQ(map->GetTile({101, 102, 0}), plain);
}

TEST_F(TilemapTest, TileAssetLoadsItsPictureByKey) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "Tiles");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(s, (folder / "Tiles" / "DamageTile.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    // The resource root is shared by the whole program. It is put back before the checks below,
    // because a failed ASSERT leaves the test at once and would skip the restoring.
    const auto oldRoot = Resources::Root();
    Resources::SetRoot(folder.Path());
    TextureCache::RegisterLoaders();
    Tile::RegisterLoader();
    auto loaded = Resources::Load<Tile>("Tiles/DamageTile");
    Resources::SetRoot(oldRoot);
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(loaded->sprite, nullptr);
    EXPECT_EQ(loaded->sprite->rect.w, 8);
    EXPECT_EQ(loaded->color, Color::White());
}

// A 2 x 0.5 unit bar (36 x 9 pixels on screen) in cell (0, 0) of a 1-unit grid: its centre is
// (0.5, 0.5), which the test camera shows at pixel (169, 81).
class TilemapDrawTest : public RenderTest {
protected:
    // No Grid is added here, so the map falls back to cells of one unit.
    void SetUp() override {
        RenderTest::SetUp();
        Node& node = world.CreateNode("map");
        map = &node.AddComponent<Tilemap>();
        node.AddComponent<TilemapRenderer>();
        auto bar = std::make_shared<Tile>();
        // At 18 pixels to a unit, 36 x 9 pixels make the bar 2 x 0.5 units.
        bar->sprite = Solid(Color::White(), 36, 9);
        map->SetTile({0, 0, 0}, bar);
    }
    Tilemap* map = nullptr;
};

TEST_F(TilemapDrawTest, CellColourTintsThePicture) {
    map->SetColor({0, 0, 0}, Color{1, 0, 0, 1});
    Shot();
    // The bar reaches 18 pixels to either side of its centre but only 4.5 up and down, so a point
    // 14 pixels away is inside along it and background across it.
    EXPECT_EQ(Pixel(169, 81), Red);
    EXPECT_EQ(Pixel(169 + 14, 81), Red);  // along the bar
    EXPECT_EQ(Pixel(169, 81 - 14), Blue);
}

TEST_F(TilemapDrawTest, CellRotationTurnsThePicture) {
    map->SetColor({0, 0, 0}, Color{0, 1, 0, 1});
    // Swapping the bar's long and short sides swaps which of the two outer samples hits it.
    map->SetTransformMatrix({0, 0, 0}, Mat34::TRS({}, {0, 0, 90}, {1, 1, 1}));
    Shot();
    EXPECT_EQ(Pixel(169, 81), Green);
    EXPECT_EQ(Pixel(169, 81 - 14), Green);  // the bar now stands upright
    EXPECT_EQ(Pixel(169 + 14, 81), Blue);
}
