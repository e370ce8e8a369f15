#pragma once
// Keeps the depth lines' labels beside the middle of the view: their x follows the camera rig,
// a little right of where the hook hangs during a cast. Fixed in the world they would slide
// under the side buttons and the steering arrows as the camera moves.
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class DepthLabels : public engine::Component {
public:
    /// World units right of the view's centre.
    static constexpr float OffsetX = 3.0f;
    /// Labels farther than this above or below the rig are out of any view the rig gives (the
    /// tallest shows 10 units either way); they are placed when the view comes near them.
    static constexpr float Reach = 24.0f;

    engine::NodeRef cameraRig;
    /// From the top line down, as the lines are made.
    std::vector<engine::NodeRef> labels;

    void LateUpdate() override;

private:
    // The first label at or below `y`, found by halving the list (labels from the top down).
    std::size_t FirstBelow(float y) const;

    // The x each label was last put at: a still camera moves nothing, and a moving one only
    // the few labels in its reach, not the whole column of them.
    std::vector<float> placedX;
};
