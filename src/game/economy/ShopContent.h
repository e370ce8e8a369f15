#pragma once
// The shop's item card: icon, name, level pips, attribute text, the price on the upgrade
// button with the advertisement marker when money is short, and the max-level marker.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IShopViewData.h"

class ShopContent : public engine::Component {
public:
    /// The icon's pop on every refresh: to 1.7, then settling at 1.5, 0.2 s each, out-back.
    static constexpr float IconPeak = 1.7f;
    static constexpr float IconRest = 1.5f;
    static constexpr float IconStepSeconds = 0.2f;

    engine::ComponentRef<engine::Image> icon;
    /// The pips, left to right; their parent is the progress bar.
    std::vector<engine::ComponentRef<engine::Image>> progresses;
    engine::NodeRef maxLabel;
    engine::ComponentRef<engine::Text> attLabel;
    /// Its parent group (coin and price) hides at the maximum level.
    engine::ComponentRef<engine::Text> priceLabel;
    engine::ComponentRef<engine::Text> nameLabel;
    engine::ComponentRef<engine::Button> upgradeButton;
    /// [0] an empty pip, [1] a filled one.
    std::array<std::shared_ptr<engine::Sprite>, 2> progressIcons;
    /// The advertisement marker on the upgrade button.
    engine::NodeRef adGo;
    /// Raised by the upgrade button.
    engine::Signal<> OnItemUpgrade;
    engine::TweenSequence iconAniSequence;

    /// The upgrade button's press raises OnItemUpgrade.
    void InitUI();
    /// Shows `d`; nullptr (a level the tables lack) leaves the card as it was.
    void RefreshUI(const IShopViewData* d);
    void SetProgress(int progress);
};
