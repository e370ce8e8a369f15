/*
 * Turns the pieces left on a model into whole-pixel window positions through the scraping camera.
 * The overload taking a model gathers its pieces and hands them to the one taking a list, which
 * filters and projects them. Without a camera the scale is null and the spots stay an empty array.
 */
#include "scraping/PieceSpotsState.h"

#include <cmath>

#include "engine/core/Node.h"
#include "scraping/FishTileItem.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeWord.h"

engine::Json PieceSpots(const std::vector<FishTileItem*>& pieces, const ScrapeWord* space) {
    engine::Json board = engine::Json::object();
    engine::Json spots = engine::Json::array();
    const engine::Camera* camera = space ? space->scrapeCamera.Get() : nullptr;
    board["pixelsPerUnit"] = camera ? engine::Json(camera->View().scale) : engine::Json(nullptr);
    if (camera) {
        // Read after every stroke: each spot is one array made in place, not a list copied in.
        auto& list = spots.get_ref<engine::Json::array_t&>();
        list.reserve(pieces.size());
        for (const FishTileItem* piece : pieces) {
            // The same test as the `left` count of the scrape state, so with a camera there are as
            // many spots as pieces left.
            if (piece->IsDestroyed() || piece->isBroken || !piece->myCollider) continue;
            const engine::Vec2 at = camera->WorldToScreenPoint(piece->GetNode().Position());
            auto& spot = list.emplace_back(engine::Json::value_t::array).get_ref<engine::Json::array_t&>();
            spot.reserve(2);
            spot.emplace_back(std::lround(at.x));
            spot.emplace_back(std::lround(at.y));
        }
    }
    board["spots"] = std::move(spots);
    return board;
}

engine::Json PieceSpots(const ScrapeItem* model, const ScrapeWord* space) {
    // A null model still yields the full object, only with no spots.
    return PieceSpots(model ? model->GetNode().GetComponentsInChildren<FishTileItem>() : std::vector<FishTileItem*>{},
                      space);
}
