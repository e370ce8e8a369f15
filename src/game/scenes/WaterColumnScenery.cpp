/*
 * Builds the picture and the collision walls of the water below the surface, all under one column
 * node. BuildWaterColumnScenery calls the helpers in turn; each adds its own group node and fills
 * it with sprites, and the side walls, rocks and seabed also give MakeWall a box and a list of
 * points. The helpers share nothing but the layout constants and the rock table: Rocks builds from
 * that table, and SideWall asks BehindRock about it to keep wall points out of the rocks. Which
 * sprite covers which is set by the layer and order numbers, so a new sprite has to be fitted into
 * that numbering.
 */
#include "scenes/WaterColumnScenery.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "scenes/DepthLabels.h"
#include "scenes/SceneryLayout.h"
#include "scenes/SceneryParts.h"
#include "startup/GameStatus.h"

namespace {

using SceneryParts::AddSprite;
using SceneryParts::Placement;
namespace L = SceneryLayout;

constexpr float ColumnDepth = L::SurfaceY - L::ColumnBottomY;
constexpr int WaterBands = 8;
// Reaches two units past the outer side of the walls' collision boxes, so the water has no visible
// side edge at the rock.
constexpr float WaterHalfWidth = L::ColumnHalfWidth + L::WallThickness + 2;
constexpr float WallTile = 24.0f;
// Dark rock beyond the walls, as far out as any camera position shows.
constexpr float OuterRockWidth = 24.0f;
// One candidate point every 20 units down each wall, 5 units into the water from the wall's inner
// face.
constexpr float WallPointSpacing = 20.0f;
constexpr float WallPointInset = 5.0f;

// Heights are in the column's coordinates. `picture` counts from 1, and it picks both the size in
// RockSizes and the number in the image name, so the two must stay in step.
struct Rock {
    float y;      // centre
    bool left;    // juts in from the left wall
    int picture;  // 1..3
    float reach;  // how far past the wall's inner face the tip reaches
};
// Alternating sides, closer together further down, where the line is long and the fish big.
constexpr Rock RockLayout[] = {
    {-24, true, 1, 4.5f},  {-52, false, 2, 5.5f},  {-83, true, 3, 6.0f},  {-112, false, 1, 6.5f},
    {-146, true, 2, 7.0f}, {-178, false, 3, 6.0f}, {-212, true, 1, 7.5f}, {-241, false, 2, 7.0f},
    {-268, true, 3, 8.0f}, {-300, false, 1, 8.0f}, {-331, true, 2, 7.5f}, {-357, false, 3, 8.5f},
    {-386, true, 1, 8.0f}, {-410, false, 2, 8.5f}, {-437, true, 3, 7.0f},
};
// Width and height of pictures 1, 2 and 3 in that order; readers index it with `picture - 1`.
constexpr engine::Vec2 RockSizes[] = {{9.0f, 4.5f}, {7.2f, 4.2f}, {8.4f, 3.6f}};

// Whether a point near the wall at height `y` would sit inside one of that side's rocks.
bool BehindRock(bool left, float y) {
    // A rock blocks half its height plus a margin of 1.5 on either side of its centre. The first
    // rock is 4.5 high, so it blocks 2.25 + 1.5 = 3.75 each way: heights between -27.75 and -20.25
    // on the left wall. Rocks of the other side are ignored.
    for (const Rock& r : RockLayout)
        if (r.left == left && std::abs(y - r.y) < RockSizes[r.picture - 1].y / 2 + 1.5f) return true;
    return false;
}

void Water(engine::Node& column) {
    engine::Node& water = column.CreateChild("Water");
    // The bands split the full depth evenly. Each sprite is drawn 0.05 higher than its band, so
    // neighbours overlap a little and no seam opens between them.
    const float bandHeight = ColumnDepth / WaterBands;
    // Must match the band count, or the slices no longer add up to the whole texture. With 8
    // bands, band 3 starts at 0.375 of the texture and is centred 3.5 band heights below the
    // surface.
    constexpr float share = 1.0f / WaterBands;
    for (int i = 0; i < WaterBands; ++i) {
        // One slice of the gradient per band, so each band carries its own depth's colour.
        AddSprite(water, "band_" + std::to_string(i),
                  SceneryParts::TextureCut("Image/scene/water", {0, share * static_cast<float>(i), 1, share}),
                  Placement{.position = {0, L::SurfaceY - bandHeight * (static_cast<float>(i) + 0.5f)},
                            .size = {2 * WaterHalfWidth, bandHeight + 0.05f},
                            .layer = L::Backdrop,
                            .order = 1});
    }
}

void SideWall(engine::Node& column, bool left) {
    // Points outward from the water: -1 for the left wall, +1 for the right. Multiplying by it
    // mirrors each sideways offset below.
    const float side = left ? -1.0f : 1.0f;
    engine::Node& wall = column.CreateChild(left ? "WallLeft" : "WallRight");
    const float inner = side * L::ColumnHalfWidth;
    // With the node on the inner face, the sprite positions and the box offset below are measured
    // from that face and from height 0.
    wall.SetLocalPosition({inner, 0, 0});
    const char* picture = left ? "Image/scene/wall_left" : "Image/scene/wall_right";
    // The picture's rock edge wanders between 45 % and 82 % of its width from the outer side;
    // centred on the inner face, the edge bulges up to two units into the water, where the
    // camera still shows it, while the shape stays flat at the limit.
    const float tileX = 0;
    // Rounded up so the tiles reach the bottom even when the depth is no multiple of 24; the last
    // one may then hang below it. A depth of 100 would take 5 tiles, 120 units.
    const int tiles = static_cast<int>(std::ceil(ColumnDepth / WallTile));
    for (int i = 0; i < tiles; ++i)
        AddSprite(wall, "tile_" + std::to_string(i), picture,
                  Placement{.position = {tileX, L::SurfaceY - WallTile * (static_cast<float>(i) + 0.5f)},
                            .size = {L::WallThickness, WallTile + 0.02f},
                            .layer = L::Column,
                            .order = 1});
    AddSprite(wall, "outer", SceneryParts::TextureCut(picture, {0, 0.45f, 0.03f, 0.1f}),
              Placement{.position = {side * (L::WallThickness + OuterRockWidth / 2 - 0.6f), -ColumnDepth / 2},
                        .size = {OuterRockWidth, ColumnDepth},
                        .layer = L::Column,
                        .order = 0});
    std::vector<engine::Vec2> points;
    // Starts half a spacing below the surface and stops before the last half spacing above the
    // bottom, which keeps the points away from both ends. Candidates level with a rock are dropped
    // rather than moved, so the gaps between points can exceed 20.
    for (float y = L::SurfaceY - WallPointSpacing / 2; y > L::ColumnBottomY + WallPointSpacing / 2;
         y -= WallPointSpacing)
        if (!BehindRock(left, y)) points.push_back({inner - side * WallPointInset, y});
    // The box lies wholly outward of the inner face, so its flat side is the limit whatever the
    // picture's edge does. Its offset is relative to the wall node, while the points already
    // include `inner` and are in the column's coordinates.
    SceneryParts::MakeWall(wall, {L::WallThickness, ColumnDepth}, {side * L::WallThickness / 2, -ColumnDepth / 2},
                           points);
}

void Rocks(engine::Node& column) {
    engine::Node& rocks = column.CreateChild("Rocks");
    // Runs on across both sides, so the node names follow the table's order.
    int index = 0;
    for (const Rock& r : RockLayout) {
        const float side = r.left ? -1.0f : 1.0f;
        // The centre is placed so that the inner end lands `reach` past the wall face. With a half
        // width of 25, the first rock (9 wide, reach 4.5) is centred at x = -25 and its tip ends
        // at -20.5.
        const engine::Vec2 size = RockSizes[r.picture - 1];
        // The picture's tip is its inner end; the rest hides in the wall.
        const float centreX = side * (L::ColumnHalfWidth - r.reach + size.x / 2);
        engine::Node& rock = rocks.CreateChild("rock_" + std::to_string(index++));
        rock.SetLocalPosition({centreX, r.y, 0});
        const std::string picture = fmt::format("Image/scene/rock_{}_{}", r.left ? "left" : "right", r.picture);
        AddSprite(rock, "picture", picture, Placement{.position = {}, .size = size, .layer = L::Column, .order = 2});
        // Fish that bump into a rock swim off above or below its tip.
        const float tipX = side * (L::ColumnHalfWidth - r.reach - 2.0f);
        // The box keeps the full width but only 70 % of the height, so the picture's upper and
        // lower rims do not block. The two points lie 2 units beyond the tip and 2 above and below
        // the picture: for the first rock, x = -18.5 at y = -19.75 and y = -28.25.
        SceneryParts::MakeWall(rock, {size.x, size.y * 0.7f}, {},
                               {{tipX, r.y + size.y * 0.5f + 2.0f}, {tipX, r.y - size.y * 0.5f - 2.0f}});
    }
}

void Seabed(engine::Node& column) {
    engine::Node& bed = column.CreateChild("Seabed");
    bed.SetLocalPosition({0, L::ColumnBottomY, 0});
    // Nine pictures, 10 wide and 7 apart, run from x = -33 to 33 and overlap by 3. Odd ones sit
    // 0.4 higher, are mirrored and are drawn in front, which breaks up the row.
    for (int i = 0; i < 9; ++i) {
        // Cycles through pictures 1 to 3 while the mirroring alternates, so the same look returns
        // only after six rocks.
        const int picture = i % 3 + 1;
        AddSprite(
            bed, "rock_" + std::to_string(i), fmt::format("Image/scene/rock_left_{}", picture),
            Placement{.position = {-28.0f + 7.0f * static_cast<float>(i), 0.6f + 0.4f * static_cast<float>(i % 2)},
                      .size = {10.0f, 4.4f},
                      .layer = L::Column,
                      .order = 3 + i % 2,
                      .colour = engine::Color::Hex(0x8A94A6),
                      .flipX = i % 2 == 1});
    }
    std::vector<engine::Vec2> points;
    // Five points at x = -20, -10, 0, 10 and 20, well above the box; they are in the column's
    // coordinates, not relative to the seabed node.
    for (int i = 0; i < 5; ++i) points.push_back({-20.0f + 10.0f * static_cast<float>(i), L::ColumnBottomY + 8.0f});
    // Wide enough to run under both side walls, so the corners are closed. Centred 0.5 below the
    // column's bottom and 4 high, its top stands 1.5 above that bottom.
    SceneryParts::MakeWall(bed, {2 * (L::ColumnHalfWidth + L::WallThickness), 4.0f}, {0, -0.5f}, points);
}

void DepthLines(engine::Node& column) {
    engine::Node& lines = column.CreateChild("DepthLines");
    // Depth is counted from where the line meets the water, so the lines are too.
    lines.SetLocalPosition({0, L::LineEntry.y, 0});
    auto& follow = lines.AddComponent<DepthLabels>();
    // Converts the step from metres to world units; the lines agree with the depth shown elsewhere
    // only while both use the same factor.
    const float spacing = static_cast<float>(L::DepthLineMetres) * GameStatus::depthometer;
    for (int metres = L::DepthLineMetres; metres <= L::DepthLineMaxMetres; metres += L::DepthLineMetres) {
        // Full hundreds get a thicker, stronger line and a larger label.
        const bool hundred = metres % 100 == 0;
        engine::Node& line = lines.CreateChild(fmt::format("line_{}", metres));
        // The division gives the line's number, counted from 1: with a step of 10 m, the 30 m line
        // hangs three spacings below the node.
        line.SetLocalPosition({0, -spacing * static_cast<float>(metres / L::DepthLineMetres), 0});
        AddSprite(line, "mark", "Image/scene/depth_line",
                  Placement{.position = {},
                            .size = {2 * L::ColumnHalfWidth, hundred ? 0.16f : 0.1f},
                            .layer = L::Column,
                            .order = 0,
                            .colour = {1, 1, 1, hundred ? 0.55f : 0.28f}});
        engine::TextStyle style;
        style.size = hundred ? 56 : 40;
        style.color = {1, 1, 1, hundred ? 0.95f : 0.7f};
        style.outline = 3;
        style.outlineColor = engine::Color::Hex(0x0B2545);
        engine::Node& label = line.CreateChild("label");
        label.SetLocalPosition({DepthLabels::OffsetX, 0.42f, 0});
        auto& text = label.AddComponent<engine::WorldText>();
        text.SetStyle(style);
        text.SetPixelsPerUnit(50);
        text.SetText(fmt::format("{}m", metres));
        text.SetSortingLayer(L::Column);
        text.SetSortingOrder(0);
        // Collected from the shallowest to the deepest, as references and not as owned nodes.
        follow.labels.push_back(label.Ref());
    }
}

void Light(engine::Node& column) {
    engine::Node& light = column.CreateChild("Light");
    // Each row holds the centre's x, the width and the tilt in degrees.
    constexpr float rays[][3] = {{-17, 6, 14}, {-6, 4.5f, -8}, {4, 7, 10}, {15, 5, -12}};
    int index = 0;
    for (const auto& r : rays) {
        auto& ray = AddSprite(light, "ray_" + std::to_string(index++), "Image/effect/light_ray",
                              Placement{.position = {r[0], L::SurfaceY - 7.0f},
                                        .size = {r[1], 16.0f},
                                        .layer = L::Column,
                                        .order = 0,
                                        .colour = {1, 1, 1, 0.22f}});
        // Turns the ray about its centre, 7 below the surface. At 16 high, an untilted ray would
        // start 1 unit above the water, so its upper end is not seen floating below it.
        ray.GetNode().SetLocalEulerAngles({0, 0, r[2]});
    }
    // Bubbles along the walls, where the rock breathes.
    for (int i = 0; i < 24; ++i) {
        // Even bubbles go left, odd ones right. All values come from the index, not from chance,
        // so the scene is the same on each build.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        // Uneven steps hide the regular spacing: the first bubbles sit at y = -3, -25.5, -48 and
        // -58.5, and the last at -436.5.
        const float y = -3.0f - 18.5f * static_cast<float>(i) - 4.0f * static_cast<float>(i % 3);
        // The distance from the wall cycles through 1.5, 2.7, 3.9 and 5.1; since sides alternate,
        // the left wall gets the first and third, the right wall the others.
        const float x = side * (L::ColumnHalfWidth - 1.5f - 1.2f * static_cast<float>(i % 4));
        const float size = 0.35f + 0.15f * static_cast<float>(i % 3);
        AddSprite(
            light, "bubble_" + std::to_string(i), "Image/effect/bubble",
            Placement{
                .position = {x, y}, .size = {size, size}, .layer = L::Column, .order = 3, .colour = {1, 1, 1, 0.7f}});
    }
}

}  // namespace

// The column node belongs to the scene tree under `scenery`; the returned reference holds only as
// long as that node lives.
engine::Node& BuildWaterColumnScenery(engine::Node& scenery) {
    engine::Node& column = scenery.CreateChild("Column");
    Water(column);
    Light(column);
    DepthLines(column);
    SideWall(column, true);
    SideWall(column, false);
    Rocks(column);
    Seabed(column);
    return column;
}
