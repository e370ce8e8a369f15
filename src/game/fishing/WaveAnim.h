#pragma once
// Shifts decorative wave objects sideways in steps: every `speed` seconds each item moves
// `speed` units along its local x, which gives the choppy stop-motion look of the sea
// (about one unit per second whatever the step). A negative `speed` moves the items by
// `speed` every frame instead.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class WaveAnim : public engine::Component {
public:
    /// Step period in seconds of scaled time and step length in units at once; 0 holds still.
    float speed = 0;
    /// The objects that are shifted.
    std::vector<engine::NodeRef> items;
    /// Seconds left until the next step.
    float _speed = 0;

    void LateUpdate() override;
};
