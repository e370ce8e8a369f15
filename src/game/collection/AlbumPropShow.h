#pragma once
// The species popup of the album: picture, name, stars and the depths where it is found; for
// debris also what it pays. A species not caught yet shows the placeholder and no name.
#include <memory>

#include "collection/Stars.h"
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IFishConfig.h"

class AlbumPropShow : public engine::Component {
public:
    /// Narrowest and widest panel, as multiples of its height.
    static constexpr float MinAspect = 1.2f;
    static constexpr float MaxAspect = 2.0f;

    /// The panel; it grows and shrinks, and widens for a wide picture.
    engine::NodeRef mes;
    engine::ComponentRef<engine::Image> fishIcon;
    engine::ComponentRef<engine::Text> tMes;
    engine::ComponentRef<engine::Text> tName;
    engine::ComponentRef<Stars> star;
    std::shared_ptr<engine::Sprite> unknown;
    /// Its parent is the coin display, shown for debris only.
    engine::ComponentRef<engine::Text> coinLabel;
    bool isWaiting = false;

    void RefreshUI(const IFishConfig& config);
    /// Bound to the popup's close area.
    void ClickClose();
};
