#include "scraping/PieceSpotsState.h"

#include <cmath>

#include "engine/core/Node.h"
#include "scraping/FishTileItem.h"
#include "scraping/ScrapeItem.h"
#include "scraping/ScrapeWord.h"

engine::Json PieceSpots(const ScrapeItem* model, const ScrapeWord* space) {
    engine::Json board = engine::Json::object();
    engine::Json spots = engine::Json::array();
    const engine::Camera* camera = space ? space->scrapeCamera.Get() : nullptr;
    board["pixelsPerUnit"] = camera ? engine::Json(camera->View().scale) : engine::Json(nullptr);
    if (model && camera)
        for (const FishTileItem* piece : model->GetNode().GetComponentsInChildren<FishTileItem>()) {
            if (piece->IsDestroyed() || piece->isBroken || !piece->myCollider) continue;
            const engine::Vec2 at = camera->WorldToScreenPoint(piece->GetNode().Position());
            spots.push_back({std::lround(at.x), std::lround(at.y)});
        }
    board["spots"] = std::move(spots);
    return board;
}
