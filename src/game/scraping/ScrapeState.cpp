// The driver's "scrape" state: the scraping screen as a tester reads it. Null without a screen.
//   open, species (the selected id or null), currentScaleValue, everyScaleValue, actioned,
//   waiting, pieces {total, left, removed, broken}, knife {world [x,y], screen [x,y], speed,
//   leftToRight, moving, following} or null, list (species ids in list order), board
//   {pixelsPerUnit, spots: window pixels [x,y] of the pieces still on the model}.
// "scrapePieces": only the pieces count {total, left, removed, broken}, for a reader that asks
// after every stroke.
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/driver/Driver.h"
#include "scraping/FishTileItem.h"
#include "scraping/PieceSpotsState.h"
#include "scraping/ScrapeView.h"

namespace {

std::vector<FishTileItem*> ModelPieces(const ScrapeView& view) {
    const ScrapeItem* model = view.nowFishObj.Get();
    return model ? model->GetNode().GetComponentsInChildren<FishTileItem>() : std::vector<FishTileItem*>{};
}

engine::Json Pieces(const ScrapeView& view, const std::vector<FishTileItem*>& pieces) {
    int left = 0, broken = 0;
    for (const FishTileItem* piece : pieces) {
        if (piece->IsDestroyed()) continue;
        if (piece->isBroken)
            ++broken;
        else if (piece->myCollider)  // a removed spine falls without its trigger
            ++left;
    }
    const int total = view.nowFishObj ? view.pieceCount : 0;
    engine::Json json = engine::Json::object();
    json["total"] = total;
    json["left"] = left;
    json["removed"] = total > 0 ? total - left - broken : 0;
    json["broken"] = broken;
    return json;
}

engine::Json Knife(const ScrapeView& view) {
    const KnifeMove* knife = view.knifeMove.Get();
    if (!knife) return nullptr;
    const engine::Vec3 at = knife->GetNode().Position();
    engine::Json json = engine::Json::object();
    json["world"] = {at.x, at.y};
    if (const ScrapeWord* word = view.scrapeWord.Get(); word && word->scrapeCamera) {
        const engine::Vec2 screen = word->scrapeCamera->WorldToScreenPoint(at);
        json["screen"] = {screen.x, screen.y};
    }
    json["speed"] = knife->mouseSpeed;
    json["leftToRight"] = knife->IsMovingLeftToRight();
    json["moving"] = knife->isMoving;
    json["following"] = view.showKnife;
    return json;
}

engine::Json ScrapeState() {
    const ScrapeView* view = ScrapeView::Instance;
    if (!view) return nullptr;
    engine::Json json = engine::Json::object();
    json["open"] = view->Shown();
    const FishItemUI* fish = view->nowFish.Get();
    json["species"] = fish ? engine::Json(fish->fishConfig.id) : engine::Json(nullptr);
    json["currentScaleValue"] = view->currentScaleValue;
    json["everyScaleValue"] = view->everyScaleValue;
    json["actioned"] = view->actioned;
    json["waiting"] = view->waiting;
    const std::vector<FishTileItem*> pieces = ModelPieces(*view);
    json["pieces"] = Pieces(*view, pieces);
    json["knife"] = Knife(*view);
    engine::Json list = engine::Json::array();
    for (const auto& entry : view->fishItems)
        if (const FishItemUI* item = entry.Get()) list.push_back(item->fishConfig.id);
    json["list"] = std::move(list);
    json["board"] = PieceSpots(pieces, view->scrapeWord.Get());
    return json;
}

}  // namespace

void RegisterScrapeState() {
    engine::Driver::AddStateField("scrape", ScrapeState);
    engine::Driver::AddStateField("scrapePieces", [] {
        const ScrapeView* view = ScrapeView::Instance;
        return view ? Pieces(*view, ModelPieces(*view)) : engine::Json(nullptr);
    });
}
