/*
 * Builds the scraping models from the species pictures. Registration stores one builder per fish;
 * when a copy is made, the builder fetches the pictures, asks for the cached layout and assembles
 * the nodes. The layout comes from finding the opaque box of the picture, scaling it to the wanted
 * body width and sampling a grid of square cells over it. Positions are relative to the body's
 * centre, so the picture is shifted to put its body, not its own middle, at the model's origin.
 */
#include "scraping/ScrapeModels.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Grid.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapRenderer.h"
#include "scraping/FishScaleTile.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeTemplates.h"
#include "scraping/Thorns.h"
#include "tables/GameConfig.h"
#include "ui/TemplateParts.h"

namespace {

// A picture pixel counts as body above this alpha.
constexpr std::uint8_t Opaque = 100;
// Sample points of a cell, as fractions of it; a cell is body when most of them are.
constexpr engine::Vec2 Samples[] = {{0.5f, 0.5f}, {0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}};
constexpr int SamplesNeeded = 3;
// Scales overlap their neighbours like roof tiles.
constexpr float ScaleOverlap = 1.35f;
// Scale colours lean towards white so the pale scale picture keeps its sheen.
constexpr float Paler = 0.3f;
// The skin left bare by a removed scale: the picture greyed most of the way, then flushed pink.
constexpr engine::Color Skin{1.0f, 0.8f, 0.74f, 1};
constexpr float SkinGrey = 0.75f;
// Scales of one fish differ a little from their neighbours, not like a patchwork.
constexpr float ScaleVariation = 0.07f;
// Share of a 16:9 screen's width between the fish list and the buttons, and a margin.
constexpr float FreeWidth = 0.55f;
constexpr float Margin = 1.12f;
// Spines of a spiny body: how far the spiral reaches, as a share of the body's smaller side.
constexpr float SpineReach = 0.42f;

// These sets are matched against the exact `name` of the species record; a name in none of them
// gets scales whose picture depends on its id.
const std::set<std::string> Spiny = {"pufferfish"};
const std::set<std::string> Shelled = {"shrimp", "crab", "lobster", "blue_lobster"};
const std::set<std::string> Smooth = {"squid", "octopus", "jellyfish", "giant_squid", "crimson_jellyfish", "kraken"};

struct Pixels {
    const SDL_Surface* surface;  // RGBA bytes: a texture keeps its pixels in that one format
    SDL_Color At(int x, int y) const {
        // Sample points may fall just outside the picture, so they read the nearest edge pixel
        // instead of stray memory.
        x = std::clamp(x, 0, surface->w - 1);
        y = std::clamp(y, 0, surface->h - 1);
        // Rows are stepped by `pitch`, not by width times 4, because a surface may pad its rows.
        const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

struct Box {
    int x0, y0, x1, y1;  // pixels, x1 and y1 exclusive
};

std::optional<Box> OpaqueBox(const Pixels& px) {
    const int w = px.surface->w, h = px.surface->h;
    auto opaque = [&px](int x, int y) { return px.At(x, y).a > Opaque; };
    auto rowHasBody = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (opaque(x, y)) return true;
        return false;
    };
    // From the edges inwards: the margins are read once, the body's inside hardly at all.
    int y0 = 0;
    while (y0 < h && !rowHasBody(y0)) ++y0;
    // Past this check row y0 holds a body pixel, which also guarantees that the upward search for
    // y1 stops.
    if (y0 == h) return std::nullopt;
    int y1 = h;
    while (!rowHasBody(y1 - 1)) --y1;
    // Starts inside out (x0 at the right edge, x1 at 0), so the first body row sets both sides.
    Box box{w, y0, 0, y1};
    for (int y = y0; y < y1; ++y) {
        // Only columns left of the best x0 so far can widen the box; the scan from the right does
        // the same for x1.
        for (int x = 0; x < box.x0; ++x)
            if (opaque(x, y)) {
                box.x0 = x;
                break;
            }
        for (int x = w - 1; x >= box.x1; --x)
            if (opaque(x, y)) {
                box.x1 = x + 1;
                break;
            }
    }
    return box;
}

std::shared_ptr<FishScaleTile> ScaleTile(const std::shared_ptr<engine::Sprite>& scale, float cellSize) {
    auto tile = std::make_shared<FishScaleTile>();
    tile->objectTemplate = ScrapeKeys::Scale;
    if (scale && scale->rect.w > 0) {
        // Works on a copy, because the given sprite is shared and its scale must not change with
        // one model's cell size.
        auto drawn = std::make_shared<engine::Sprite>(*scale);
        // A 128-pixel picture on cells of 0.4 units is drawn 1.35 * 0.4 = 0.54 units wide, about
        // 237 pixels per unit.
        drawn->pixelsPerUnit = scale->rect.w / (ScaleOverlap * cellSize);
        tile->sprite = drawn;
    }
    return tile;
}

void Scales(engine::Node& root, ScrapeItem& item, const ScaleLayout& layout,
            const std::shared_ptr<engine::Sprite>& scale) {
    engine::Node& node = root.CreateChild("scales");
    node.SetLocalPosition({layout.origin.x, layout.origin.y, 0});
    node.AddComponent<engine::Grid>().SetCellSize({layout.cellSize, layout.cellSize, 0});
    auto& map = node.AddComponent<engine::Tilemap>();
    std::vector<engine::Vec3Int> at;
    at.reserve(layout.cells.size());
    for (const ScaleCell& c : layout.cells) at.push_back(c.cell);
    // All cells share a single tile; only the colour set below differs from cell to cell.
    map.SetTiles(at, ScaleTile(scale, layout.cellSize));
    for (const ScaleCell& c : layout.cells) map.SetColor(c.cell, c.colour);
    node.AddComponent<engine::TilemapRenderer>().SetSortingOrder(ScrapeOrder::Pieces);
    auto& scales = node.AddComponent<FishScalesTilemap>();
    scales.tilemap = engine::RefTo(map);
    scales.fishType = FishScalesTilemap::FishType::Scale;
    scales.breakEffectPrefab = ScrapeKeys::Burst;
    scales.colorVariationRange = ScaleVariation;
    item.fishScalesTilemap = engine::RefTo(scales);
}

void Spines(engine::Node& root, const ScaleLayout& layout) {
    engine::Node& holder = root.CreateChild("thorns");
    engine::Node& spines = holder.CreateChild("spines");
    auto& thorns = holder.AddComponent<Thorns>();
    thorns.ci = ScrapeKeys::Spine;
    thorns.parent = spines.Ref();
    // The smaller side keeps the spiral within the body: for 8 by 5 units the radius is 0.42 * 5 =
    // 2.1.
    thorns.radius = SpineReach * std::min(layout.body.x, layout.body.y);
    thorns.Layout();
}

}  // namespace

ScaleLayout PlanScales(const engine::Texture& picture, float bodyWidth, int cellsAcross) {
    ScaleLayout layout;
    const SDL_Surface* surface = picture.Surface();
    if (!surface || cellsAcross <= 0) return layout;
    const Pixels px{surface};
    const auto box = OpaqueBox(px);
    if (!box) return layout;
    const float bw = static_cast<float>(box->x1 - box->x0), bh = static_cast<float>(box->y1 - box->y0);
    // The box holds at least one pixel, so `bw` is not zero. A body 400 pixels wide drawn 8 units
    // wide gives 0.02 units per pixel.
    const float unit = bodyWidth / bw;  // world units per pixel
    const float cx = (box->x0 + box->x1) / 2.0f, cy = (box->y0 + box->y1) / 2.0f;
    layout.pictureSize = {surface->w * unit, surface->h * unit};
    // The y term is reversed because picture rows count down and world y counts up: a body centred
    // on row 60 of 200 puts the picture's centre 40 pixels below the body's.
    layout.pictureCentre = {(surface->w / 2.0f - cx) * unit, (cy - surface->h / 2.0f) * unit};
    layout.body = {bw * unit, bh * unit};
    layout.origin = {-layout.body.x / 2, -layout.body.y / 2};
    // Cells are square and sized by the width alone: 400 pixels over 20 cells is 20 pixels, or 0.4
    // units at 0.02 units per pixel.
    const float cellPx = bw / static_cast<float>(cellsAcross);
    layout.cellSize = cellPx * unit;
    // Rounded up so the top of the body is covered: 210 pixels in cells of 20 make 11 rows, the
    // last reaching past the box.
    const int rows = static_cast<int>(std::ceil(bh / cellPx));
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cellsAcross; ++x) {
            int opaque = 0;
            float r = 0, g = 0, b = 0;
            for (engine::Vec2 s : Samples) {
                // Cell rows count up from the body's bottom; picture rows count down.
                const SDL_Color c = px.At(box->x0 + static_cast<int>((x + s.x) * cellPx),
                                          box->y1 - 1 - static_cast<int>((y + s.y) * cellPx));
                // Transparent samples count neither towards the cell nor towards its mean colour.
                if (c.a <= Opaque) continue;
                ++opaque;
                r += c.r / 255.0f;
                g += c.g / 255.0f;
                b += c.b / 255.0f;
            }
            // Three of the five samples must be body; this also keeps the division below from
            // being by zero.
            if (opaque < SamplesNeeded) continue;
            const engine::Color mean{r / opaque, g / opaque, b / opaque, 1};
            // A mean channel of 0.5 becomes 0.65, three tenths of the way to white.
            layout.cells.push_back({{x, y, 0}, engine::Color::Lerp(mean, engine::Color::White(), Paler)});
        }
    return layout;
}

const ScaleLayout& PlannedScales(const std::string& key, const engine::Texture* picture, float bodyWidth,
                                 int cellsAcross) {
    // The assets root is part of the key, since the same resource key under another root can name
    // a different picture.
    static std::map<std::tuple<std::string, std::string, float, int>, ScaleLayout> planned;
    // Map entries stay in place when others are added, so the returned reference remains valid for
    // the rest of the process.
    auto [it, added] =
        planned.try_emplace({engine::Resources::Root().string(), key, bodyWidth, cellsAcross}, ScaleLayout{});
    if (added && picture) it->second = PlanScales(*picture, bodyWidth, cellsAcross);
    return it->second;
}

int CellsAcross(int scaleCount) {
    // Each doubling of the count adds three cells: 16 gives 24, while 1 would give 12 and is
    // raised to 14. Counts below 1 are treated as 1, as the logarithm needs a positive number.
    const float wanted = 12 + 3 * std::log2(static_cast<float>(std::max(scaleCount, 1)));
    return std::clamp(static_cast<int>(std::lround(wanted)), 14, 32);
}

float FramingSize(engine::Vec2 body) {
    const float byHeight = body.y / 2;
    // Half the body's width must fit the free share of the view, 0.55 * 16/9 = 0.98 of the
    // half-height. For a body of 8 by 4 units width decides: 4.09 against 2, and 4.58 with the
    // margin.
    const float byWidth = body.x / 2 / (FreeWidth * 16.0f / 9.0f);
    return std::max(byHeight, byWidth) * Margin;
}

bool IsSpiny(const IFishConfig& fish) { return Spiny.contains(fish.name); }

std::string ScalePictureKey(const IFishConfig& fish) {
    if (Shelled.contains(fish.name)) return "Image/scale/shell";
    if (Smooth.contains(fish.name)) return "Image/scale/round";
    return fish.id % 2 == 0 ? "Image/scale/diamond" : "Image/scale/round";
}

void BuildScrapeModel(engine::Node& root, const IFishConfig& fish, const ScaleLayout& layout,
                      const std::shared_ptr<engine::Sprite>& picture, const std::shared_ptr<engine::Sprite>& scale) {
    auto& item = root.AddComponent<ScrapeItem>();
    item.trans = root.Ref();
    // An empty layout has no body size, so a square of the standard width is framed instead of a
    // camera size of 0.
    item.cameraSize = FramingSize(layout.body.x > 0 ? layout.body : engine::Vec2{ModelBodyWidth, ModelBodyWidth});
    const bool spiny = IsSpiny(fish);

    engine::Node& body = root.CreateChild("body");
    body.SetLocalPosition({layout.pictureCentre.x, layout.pictureCentre.y, 0});
    auto& drawn = body.AddComponent<engine::SpriteRenderer>();
    drawn.SetSprite(picture);
    // Without a planned size the sprite keeps its own.
    if (layout.pictureSize.x > 0) drawn.SetSize(layout.pictureSize);
    drawn.SetSortingOrder(ScrapeOrder::Body);
    // Under the scales the fish shows bare skin; a spiny fish shows its own picture.
    if (!spiny) {
        drawn.SetColor(Skin);
        drawn.MaterialInstance().SetFloat(engine::Material::GrayscaleProperty, SkinGrey);
    }

    if (spiny)
        Spines(root, layout);
    else
        Scales(root, item, layout, scale);
}

void RegisterScrapeModels(const std::vector<IFishConfig>& species) {
    for (const IFishConfig& fish : species) {
        // Records of other types get no model, so no prefab exists under their ids.
        if (fish.type != static_cast<int>(GameConfig::FishType::Fish)) continue;
        struct Shared {
            LazyPicture picture;
            LazyPicture scale;
        };
        // Shared by every copy of the builder, so the pictures are fetched into one place rather
        // than once per model.
        auto shared = std::make_shared<Shared>(
            Shared{.picture = {.key = fish.FishIcon()}, .scale = {.key = ScalePictureKey(fish)}});
        // `fish` is captured by value because the builder runs later, when the `species` list may
        // no longer exist.
        engine::Prefabs::Register(fmt::format("prefab/scrape/scrape_{}", fish.id), [fish, shared](engine::Node& root) {
            const auto& picture = shared->picture.Get();
            const ScaleLayout& layout = PlannedScales(shared->picture.key, picture ? picture->texture.get() : nullptr,
                                                      ModelBodyWidth, CellsAcross(fish.scaleCount));
            BuildScrapeModel(root, fish, layout, picture, shared->scale.Get());
        });
    }
}
