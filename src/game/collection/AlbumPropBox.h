#pragma once
// The popup over a star box that lists what the box holds: one line (picture and amount) per
// reward. Shown for a box that is still locked or already opened.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IStarRewardConfig.h"

class AlbumPropBox : public engine::Component {
public:
    /// Placed at the tapped box; it carries `grid`.
    engine::NodeRef pos;
    /// The panel that grows and shrinks.
    engine::NodeRef grid;
    /// Template of one reward line (inactive), with `itemIcon` and `itemText`.
    engine::NodeRef item;
    engine::ComponentRef<engine::Image> itemIcon;
    engine::ComponentRef<engine::Text> itemText;
    std::vector<engine::NodeRef> objs;
    bool isWaiting = false;
    /// Makes a copy of `item` beside it (inactive); set by the builder.
    std::function<engine::Node&(engine::Node& parent)> makeItem;

    /// `point`: the tapped box's position in the box bar's space.
    void RefreshUI(const IStarRewardConfig& rewardConfig, engine::Vec3 point);
    /// Bound to the popup's close area.
    void ClickClose();
};
