#pragma once
// A row of star pictures: a species' stars in the album and in the catch result.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class Stars : public engine::Component {
public:
    /// One object per star picture, in display order; each carries a GrayscaleController.
    std::vector<engine::NodeRef> stars;
    /// The shown stars stand in the middle of the row instead of from its left end: for a card
    /// whose lines are centred.
    bool centred = false;

    /// Shows the first `count` pictures and hides the rest; all of them grey when `locked`,
    /// in full colour otherwise.
    void SetStar(int count, bool locked);

private:
    void Centre(int count);
};
