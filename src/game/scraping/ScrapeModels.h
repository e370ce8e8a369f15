#pragma once
// One scraping model per species that can be in the bag, at "prefab/scrape/scrape_{id}": the
// species picture drawn large and centred on its body, under a tile map of scales laid over
// the body's silhouette (a cell only where the picture is opaque), each scale tinted with the
// picture's colour beneath it. Spiny species carry a Thorns holder of spines instead. The
// camera size of each model frames its body beside the screen's list and buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tilemap/CellTypes.h"
#include "tables/IFishConfig.h"

namespace engine {
class Node;
}

/// World width of every model's body (its opaque part), in units.
inline constexpr float ModelBodyWidth = 8.0f;

struct ScaleCell {
    engine::Vec3Int cell;
    /// The mean colour of the picture over the cell.
    engine::Color colour;
};

/// Where a model's pieces go, worked out from its picture. World units, origin at the body's
/// centre.
struct ScaleLayout {
    engine::Vec2 pictureSize;
    /// Centre of the picture.
    engine::Vec2 pictureCentre;
    /// Lower-left corner of cell (0, 0).
    engine::Vec2 origin;
    float cellSize = 0;
    /// The body's size (the opaque box of the picture).
    engine::Vec2 body;
    std::vector<ScaleCell> cells;
};

/// The layout of `cellsAcross` cells across the picture's opaque width scaled to `bodyWidth`
/// units; a cell is kept when most of its sample points are opaque. Empty for a picture with
/// nothing opaque.
ScaleLayout PlanScales(const engine::Texture& picture, float bodyWidth, int cellsAcross);
/// PlanScales of the picture at resource key `key` (`picture`, null for none: an empty layout),
/// worked out once a process for each assets root, key and cell count: the game's pictures do
/// not change while it runs, and every start of the game's world asks again.
const ScaleLayout& PlannedScales(const std::string& key, const engine::Texture* picture, float bodyWidth,
                                 int cellsAcross);
/// Cells across a body: more for a fish worth more, between 14 and 32.
int CellsAcross(int scaleCount);
/// Camera half-height that frames a body of `body` units on a 16:9 screen, list and buttons
/// included.
float FramingSize(engine::Vec2 body);
/// Species covered in spines rather than scales.
bool IsSpiny(const IFishConfig& fish);
/// Resource key of the scale picture that suits the species.
std::string ScalePictureKey(const IFishConfig& fish);

/// Assembles a model on `root` from its picture and layout (the layout is ignored for spiny
/// species, whose spines are laid out here, once per copy).
void BuildScrapeModel(engine::Node& root, const IFishConfig& fish, const ScaleLayout& layout,
                      const std::shared_ptr<engine::Sprite>& picture, const std::shared_ptr<engine::Sprite>& scale);

/// Registers "prefab/scrape/scrape_{id}" for every fish (type 1) species. Pictures are read at
/// the first copy of each model.
void RegisterScrapeModels(const std::vector<IFishConfig>& species);
