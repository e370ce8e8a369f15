#pragma once
// Keeps the depth lines' labels beside the middle of the view: each frame their x follows the
// camera rig, a little right of where the hook hangs during a cast. Fixed in the world they
// would slide under the side buttons and the steering arrows as the camera moves.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class DepthLabels : public engine::Component {
public:
    /// World units right of the view's centre.
    static constexpr float OffsetX = 3.0f;

    engine::NodeRef cameraRig;
    std::vector<engine::NodeRef> labels;

    void LateUpdate() override;

private:
    // Where the labels were last put, and how many: a still camera moves nothing.
    float placedX = 0;
    std::size_t placed = 0;
};
