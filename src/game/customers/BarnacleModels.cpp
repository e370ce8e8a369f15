/*
 * Registers one prefab builder per customer who asks for help, and leaves the work to the moment a
 * copy is made. Build then asks PlannedScales for a layout of the customer's picture, places the
 * picture and the tile map from that one layout so they line up, and connects both to a
 * ScrapeItem. The customer's degree enters only through BarnaclesAcross, which sets how finely the
 * body is divided.
 */
#include "customers/BarnacleModels.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "scraping/FishScaleTile.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeModels.h"
#include "scraping/ScrapeTemplates.h"
#include "ui/TemplateParts.h"

namespace {

// Barnacles stand a little proud of their cell, so the crust reads as one.
constexpr float BarnacleOverlap = 1.15f;
// The crust leans grey-white whatever the figure's colour beneath.
constexpr engine::Color Crust{0.93f, 0.9f, 0.84f, 1};
constexpr float CrustVariation = 0.12f;

// One per customer, shared by all copies of that customer's model.
struct Shared {
    LazyPicture picture;
    LazyPicture barnacle{.key = "Image/scale/barnacle"};
};

// One tile serves every cell of a model; the colour differences are set per cell on the map.
std::shared_ptr<FishScaleTile> BarnacleTile(const std::shared_ptr<engine::Sprite>& picture, float cellSize) {
    auto tile = std::make_shared<FishScaleTile>();
    tile->objectTemplate = ScrapeKeys::Barnacle;
    if (picture && picture->rect.w > 0) {
        // The sprite is copied because its scale changes with the cell size, and the loaded one is
        // shared between models.
        auto drawn = std::make_shared<engine::Sprite>(*picture);
        // A picture 128 wide on cells of 0.5 gets about 223 pixels per unit and is drawn 0.575
        // wide, 15% over its cell.
        drawn->pixelsPerUnit = picture->rect.w / (BarnacleOverlap * cellSize);
        tile->sprite = drawn;
    }
    return tile;
}

void Build(engine::Node& root, Shared& shared, int degree) {
    const auto& picture = shared.picture.Get();
    const ScaleLayout& layout = PlannedScales(shared.picture.key, picture ? picture->texture.get() : nullptr,
                                              ModelBodyWidth, BarnaclesAcross(degree));

    auto& item = root.AddComponent<ScrapeItem>();
    item.trans = root.Ref();
    // Without a measured body the camera frames a square of the model's standard width.
    item.cameraSize = FramingSize(layout.body.x > 0 ? layout.body : engine::Vec2{ModelBodyWidth, ModelBodyWidth});
    engine::Node& body = root.CreateChild("body");
    body.SetLocalPosition({layout.pictureCentre.x, layout.pictureCentre.y, 0});
    auto& drawn = body.AddComponent<engine::SpriteRenderer>();
    drawn.SetSprite(picture);
    if (layout.pictureSize.x > 0) drawn.SetSize(layout.pictureSize);
    drawn.SetSortingOrder(ScrapeOrder::Body);

    engine::Node& node = root.CreateChild("barnacles");
    // The grid has its own origin, apart from the picture's centre, and both are positions under
    // the same root.
    node.SetLocalPosition({layout.origin.x, layout.origin.y, 0});
    node.AddComponent<engine::Grid>().SetCellSize({layout.cellSize, layout.cellSize, 0});
    auto& map = node.AddComponent<engine::Tilemap>();
    auto tile = BarnacleTile(shared.barnacle.Get(), layout.cellSize);
    for (const ScaleCell& c : layout.cells) {
        map.SetTile(c.cell, tile);
        // A fifth of the figure's colour stays: a red of 0.2 becomes 0.2 * 0.2 + 0.93 * 0.8 =
        // 0.784.
        map.SetColor(c.cell, engine::Color::Lerp(c.colour, Crust, 0.8f));
    }
    node.AddComponent<engine::TilemapRenderer>().SetSortingOrder(ScrapeOrder::Pieces);
    auto& barnacles = node.AddComponent<FishScalesTilemap>();
    barnacles.tilemap = RefTo(map);
    barnacles.fishType = FishScalesTilemap::FishType::Barnacle;
    barnacles.randRotation = true;
    barnacles.breakEffectPrefab = ScrapeKeys::Burst;
    barnacles.colorVariationRange = CrustVariation;
    item.fishScalesTilemap = RefTo(barnacles);
}

}  // namespace

// Each doubling of the degree adds 1.5 barnacles: 4 gives 6, 16 gives 9 and 64 gives 12, the upper
// limit. A degree below 1 is treated as 1, which keeps the logarithm defined.
int BarnaclesAcross(int degree) {
    const float wanted = 3 + 1.5f * std::log2(static_cast<float>(std::max(degree, 1)));
    return std::clamp(static_cast<int>(std::lround(wanted)), 6, 12);
}

void RegisterBarnacleModels(const std::vector<ICustomerConfig>& customers) {
    for (const ICustomerConfig& c : customers) {
        if (c.type != 2) continue;
        auto shared = std::make_shared<Shared>();
        shared->picture.key = fmt::format("Image/customer/{}", c.id);
        // The builder runs after this function has returned, so it holds `shared` and a copy of
        // the degree instead of a reference to the caller's `c`.
        engine::Prefabs::Register(fmt::format("prefab/barnacle/barnacle_{}", c.id),
                                  [shared, degree = c.degree](engine::Node& root) { Build(root, *shared, degree); });
    }
}
