#pragma once
// The object templates of the scraping screens, registered at start-up:
//   "prefab/scrape/ScrapeWord"    the scraping scene space (camera, board and rock-pool
//                                  scenery, modelParent, knifeParent)
//   "prefab/knife/knife_{id}"     one knife per knife record id (tag "Knife")
//   "prefab/scrape/scale", "prefab/scrape/barnacle", "prefab/scrape/spine"   the pieces
//   "prefab/scrape/scale_burst"   the burst a removed scale or barnacle leaves
// and, through ScrapeModels.h, one model per species that can be in the bag.
#include <vector>

#include "tables/IKnifeConfig.h"

namespace ScrapeKeys {
inline constexpr const char* Word = "prefab/scrape/ScrapeWord";
inline constexpr const char* Scale = "prefab/scrape/scale";
inline constexpr const char* Barnacle = "prefab/scrape/barnacle";
inline constexpr const char* Spine = "prefab/scrape/spine";
inline constexpr const char* Burst = "prefab/scrape/scale_burst";
}  // namespace ScrapeKeys

/// Drawing order inside the scraping scene space, back to front.
namespace ScrapeOrder {
inline constexpr int Scenery = -100;
inline constexpr int Body = 0;
inline constexpr int Pieces = 1;
inline constexpr int Spines = 2;
inline constexpr int Effects = 5;
inline constexpr int Knife = 10;
}  // namespace ScrapeOrder

/// Registers the scene space, the pieces, the burst and one knife per distinct record id.
void RegisterScrapeTemplates(const std::vector<IKnifeConfig>& knives);
/// The same from the shipped tables (knives and species); a table that cannot be read is logged
/// and its templates are missing.
void RegisterScrapeTemplates();
