#pragma once
// One row of the catch result: the species picture, its stars, the count, the "NEW" mark of a
// species new to the album and, for debris, the money it pays when the result closes.
#include "collection/Stars.h"
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tables/IFishConfig.h"

class ResultItem : public engine::Component {
public:
    /// Seconds of the pop-in from scale 0 to 1, on unscaled time.
    static constexpr float PopSeconds = 0.4f;

    /// The mark of a species new to the album.
    engine::NodeRef newTip;
    engine::ComponentRef<engine::Image> icon;
    /// The count, "x{n}".
    engine::ComponentRef<engine::Text> tNum;
    engine::ComponentRef<Stars> star;
    /// Optional: the money of a debris row; its parent (the coin display) shows only for debris.
    engine::ComponentRef<engine::Text> moneyLabel;
    /// Optional: the species' localised name.
    engine::ComponentRef<engine::Text> tName;
    /// How much taller and larger the best catch's card is.
    static constexpr float BestScale = 1.3f;

    /// Fills the row for `num` catches of `config` and pops it in.
    void RefreshUI(const IFishConfig& config, int num, bool isNew);
    /// The best catch of the cast: a taller golden card with a larger picture.
    void SetBest();
};
