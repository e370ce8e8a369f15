/*
 * Fills the album's species popup from one row of the fish table and starts its opening and
 * closing. RefreshUI grows the panel, then writes labels, picture, stars and width again, because
 * one popup serves every species and still holds the values of the last one. Both methods hand the
 * same isWaiting flag to AlbumPopup.
 */
#include "collection/AlbumPropShow.h"

#include <algorithm>

#include <fmt/format.h>

#include "collection/AlbumPopup.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalInit.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"
#include "tables/GameConfig.h"

namespace {

// The height stays and the width follows from it: the builder's panel is 580 high, so an aspect of
// 1.5 makes it 870 wide.
void SetWidth(engine::Node& panel, float aspect) {
    auto* rect = panel.GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Vec2 size = rect->SizeDelta();
    rect->SetSizeDelta({aspect * size.y, size.y});
}

}  // namespace

void AlbumPropShow::RefreshUI(const IFishConfig& config) {
    engine::Node* panel = mes.Get();
    if (panel) AlbumPopup::Grow(*this, *panel, isWaiting);
    const std::string caption = LocalInit::Instance ? LocalInit::Instance->Get("depthappear") : std::string{};
    if (engine::Text* depth = tMes.Get())
        depth->SetText(fmt::format("{}: {}~{} m", caption, config.minDepth, config.maxDepth));
    // Back to the narrowest first: an uncaught species, or one whose picture does not load, sets
    // no width further down and would keep that of the species shown before.
    if (panel) SetWidth(*panel, MinAspect);

    std::vector<int>& albums = GameData::Single().Albums();
    const bool caught = std::find(albums.begin(), albums.end(), config.id) != albums.end();
    if (caught) {
        if (engine::Text* name = tName.Get()) name->SetText(config.FishName());
        auto picture = ResourceManager::Single().LoadSprite(config.FishIcon());
        if (engine::Image* icon = fishIcon.Get()) icon->SetSprite(picture);
        if (picture && panel && picture->rect.h > 0)
            SetWidth(*panel, std::clamp(picture->rect.w / picture->rect.h, MinAspect, MaxAspect));
    } else {
        if (engine::Text* name = tName.Get()) name->SetText("");
        if (engine::Image* icon = fishIcon.Get()) icon->SetSprite(unknown);
    }
    if (Stars* stars = star.Get()) stars->SetStar(config.star, !caught);
    if (engine::Text* coin = coinLabel.Get()) {
        coin->SetText(fmt::format("{}", config.cash));
        if (engine::Node* display = coin->GetNode().Parent())
            display->SetActive(config.type == static_cast<int>(GameConfig::FishType::Debris));
    }
}

void AlbumPropShow::ClickClose() {
    if (engine::Node* panel = mes.Get()) AlbumPopup::Shrink(*this, *panel, isWaiting);
}
