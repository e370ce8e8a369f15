// Scraping models from species pictures: scales only over the opaque body, tinted from the
// picture beneath, framed for the screen; a spiny species carries as many spines as it counts.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "game/scraping/PieceFixture.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeModels.h"

namespace {

// 40 x 20 pixels: the left half clear, the right half opaque red.
std::shared_ptr<engine::Texture> HalfRed() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect right{20, 0, 20, 20};
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    return engine::Texture::FromSurface(s, "half");
}

}  // namespace

TEST(ScrapeModels, ScalesCoverOnlyTheOpaqueBodyInItsColour) {
    const ScaleLayout layout = PlanScales(*HalfRed(), 8, 10);
    // The body is the opaque 20 x 20 square, scaled to 8 units: 10 x 10 cells of 0.8.
    EXPECT_FLOAT_EQ(layout.body.x, 8);
    EXPECT_FLOAT_EQ(layout.body.y, 8);
    EXPECT_FLOAT_EQ(layout.cellSize, 0.8f);
    EXPECT_EQ(layout.cells.size(), 100u);
    // The picture's centre sits half a body to the left of the body's centre.
    EXPECT_FLOAT_EQ(layout.pictureCentre.x, -4);
    for (const ScaleCell& c : layout.cells) {
        EXPECT_FLOAT_EQ(c.colour.r, 1);
        EXPECT_LT(c.colour.g, 0.5f) << "red, a little paler";
    }
}

TEST(ScrapeModels, TheBodyReachesEveryOpaquePixelWhicheverRowHoldsIt) {
    // 40 x 40: a bar down from row 2 to row 29, and across it, lower down (rows 26..28), an arm
    // that reaches further left than any row above it. The body is x 4..30, y 2..30.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect bar{20, 2, 10, 28}, arm{4, 26, 26, 3};
    SDL_FillRect(s, &bar, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s, &arm, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    const ScaleLayout layout = PlanScales(*engine::Texture::FromSurface(s, "cross"), 26, 13);
    // One unit a pixel: the body is 26 x 28, its centre (17, 16) left of and above the picture's.
    EXPECT_FLOAT_EQ(layout.body.x, 26);
    EXPECT_FLOAT_EQ(layout.body.y, 28);
    EXPECT_FLOAT_EQ(layout.pictureCentre.x, 3);
    EXPECT_FLOAT_EQ(layout.pictureCentre.y, -4);
    ASSERT_FALSE(layout.cells.empty());
    for (const ScaleCell& c : layout.cells) EXPECT_FLOAT_EQ(c.colour.b, 1);
}

TEST(ScrapeModels, AClearPictureHasNoScalesAndFramingGrowsWithTheBody) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    EXPECT_TRUE(PlanScales(*engine::Texture::FromSurface(s, "clear"), 8, 10).cells.empty());
    EXPECT_LT(FramingSize({8, 2}), FramingSize({8, 12})) << "a tall body needs the height";
    EXPECT_LT(FramingSize({4, 2}), FramingSize({8, 2}));
    EXPECT_EQ(CellsAcross(1), 14);
    EXPECT_EQ(CellsAcross(100000), 32);
    EXPECT_LT(CellsAcross(8), CellsAcross(800));
}

TEST_F(PieceTest, ASpinyFishCarriesAsManySpinesAsItCountsAndNoScales) {
    IFishConfig puffer;
    puffer.id = 11006;
    puffer.type = 1;
    puffer.name = "pufferfish";
    ASSERT_TRUE(IsSpiny(puffer));
    RegisterScrapeModels({puffer});
    engine::Node* model = engine::Prefabs::Instantiate("prefab/scrape/scrape_11006", models);
    ASSERT_NE(model, nullptr);
    auto* thorns = model->GetComponentInChildren<Thorns>();
    ASSERT_NE(thorns, nullptr);
    EXPECT_EQ(thorns->parent->ChildCount(), thorns->count);
    EXPECT_FALSE(model->GetComponent<ScrapeItem>()->fishScalesTilemap);
    Frames(1);
    EXPECT_EQ(host.reportedCount, thorns->count);
}
