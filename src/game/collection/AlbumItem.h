#pragma once
// One species card of the album: its picture once caught (a placeholder before), its stars in
// colour or grey. A press opens the species popup.
#include <memory>

#include "collection/Stars.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tables/IFishConfig.h"

class AlbumItem : public engine::Component {
public:
    IFishConfig fishConfig;
    engine::ComponentRef<Stars> star;
    engine::ComponentRef<engine::Image> icon;
    /// The picture of a species not caught yet.
    std::shared_ptr<engine::Sprite> unkonwn;

    void RefreshUI(const IFishConfig& config, bool unlocked);
    /// Bound to the card's button.
    void ClickShow();
};
