/*
 * Registers a callback that describes the album to the driver as JSON. Each call looks up the
 * current view, reads cards, star boxes, claim button and collection line from the live nodes, and
 * takes unlocks and stars from GameData. It changes nothing in the view, and without a view the
 * field is null.
 */
#include "collection/AlbumState.h"

#include <algorithm>

#include "collection/AlbumItem.h"
#include "collection/AlbumView.h"
#include "engine/core/Node.h"
#include "engine/driver/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "save/GameData.h"
#include "tables/ConfigInit.h"

namespace {

engine::Json Listed(const AlbumView& view) {
    engine::Json listed = engine::Json::array();
    GameData& data = GameData::Single();
    // Tab 4 is judged by Prefect() and the others by Albums(), the same choice AlbumView makes in
    // TabProgress and RefreshUI; the three must agree.
    const std::vector<int>& unlockList = view.nowTypeIndex == 4 ? data.Prefect() : data.Albums();
    for (const auto& ref : view.objs) {
        const engine::Node* card = ref.Get();
        const auto* item = card ? card->GetComponent<AlbumItem>() : nullptr;
        if (!item) continue;
        const int id = item->fishConfig.id;
        listed.push_back(
            {{"id", id}, {"unlocked", std::find(unlockList.begin(), unlockList.end(), id) != unlockList.end()}});
    }
    return listed;
}

engine::Json Boxes(const AlbumView& view) {
    engine::Json boxes = engine::Json::array();
    const auto* bar = view.boxParent.Get();
    const auto* barRect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    const float width = barRect ? barRect->SizeDelta().x : 0.0f;
    // Since the other arm is a plain empty vector, the conditional yields a temporary, here a copy
    // of the table; the const reference keeps it alive until the function returns.
    const auto& rewards =
        ConfigInit::Instance ? ConfigInit::Instance->StarRewardConfig() : std::vector<IStarRewardConfig>{};
    GameData& data = GameData::Single();
    // Box and reward are paired by position, which holds because PlaceStarBoxes makes one box per
    // reward in table order.
    for (std::size_t i = 0; i < view.boxs.size() && i < rewards.size(); ++i) {
        const engine::Node* box = view.boxs[i].Get();
        const auto* rect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
        const IStarRewardConfig& r = rewards[i];
        const auto& opened = data.StarsBoxs();
        // x is read back from the node as a share of the bar's width: -215 on a bar 860 wide gives
        // -0.25.
        boxes.push_back({{"id", r.id},
                         {"condition", r.condition},
                         {"opened", std::find(opened.begin(), opened.end(), r.id) != opened.end()},
                         {"reached", data.AlbumStars() >= r.condition},
                         {"x", rect && width > 0 ? rect->AnchoredPosition().x / width : 0.0f}});
    }
    return boxes;
}

}  // namespace

void RegisterAlbumState() {
    engine::Driver::AddStateField("album", []() -> engine::Json {
        const AlbumView* view = AlbumView::Instance;
        if (!view) return nullptr;
        engine::Json state = engine::Json::object();
        // Hiding leaves nowTypeIndex at the last tab, so the 0 for a closed album has to come from
        // Shown().
        state["tab"] = view->Shown() ? view->nowTypeIndex : 0;
        state["listed"] = Listed(*view);
        state["stars"] = GameData::Single().AlbumStars();
        state["boxes"] = Boxes(*view);
        const auto* claim = view->btnConform.Get();
        const auto* button = claim ? claim->GetNode().GetComponent<engine::Button>() : nullptr;
        const engine::Node* label = claim ? claim->GetNode().Find("Text") : nullptr;
        const auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
        state["claim"] = {{"enabled", button && button->Interactable()}, {"label", text ? text->GetText() : ""}};
        const auto* progress = view->tRewardProgress.Get();
        state["tRewardProgress"] = progress ? progress->GetText() : "";
        return state;
    });
}
