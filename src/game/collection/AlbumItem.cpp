/*
 * Fills one album card. RefreshUI has to run before a press, because it stores the config that
 * ClickShow later passes to AlbumView, if one exists.
 */
#include "collection/AlbumItem.h"

#include "collection/AlbumView.h"
#include "services/ResourceManager.h"

void AlbumItem::RefreshUI(const IFishConfig& config, bool unlocked) {
    fishConfig = config;
    if (engine::Image* image = icon.Get())
        image->SetSprite(unlocked ? ResourceManager::Single().LoadSprite(config.FishIcon()) : unkonwn);
    if (Stars* stars = star.Get()) stars->SetStar(config.star, !unlocked);
}

void AlbumItem::ClickShow() {
    if (AlbumView::Instance) AlbumView::Instance->ClickPropShow(fishConfig);
}
