#pragma once
// A model on the scraping scene space: a fish (or, on the barnacle screen, a customer) with its
// scale tile map or spine holder. It slides in from below and leaves to the upper left,
// shrinking, when it was worked on, or to the right when it was not. Tweens run on unscaled
// time; the model destroys itself at the end of its exit.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class FishScalesTilemap;

class ScrapeItem : public engine::Component {
public:
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float MoveInDelay = 0.1f;

    /// Camera size that frames this model at zoom 1 on a 16:9 screen.
    float cameraSize = 5;
    engine::NodeRef trans;
    /// Absent on spine models.
    engine::ComponentRef<FishScalesTilemap> fishScalesTilemap;

    /// From (0, -20) up to the centre in 0.3 s, linear, after 0.1 s.
    void MoveIn();
    /// Hides the remaining pieces, then leaves: worked (`scaled`) to (-10, 5) shrinking to 0.1,
    /// otherwise to (40, 0); destroyed at the end.
    void MoveOut(bool scaled);
};
