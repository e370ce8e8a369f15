#pragma once
// Turns its node at a constant rate (spinning coins, slowly turning light rays).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class RotateObject : public engine::Component {
public:
    /// Degrees per second of scaled time.
    float rotationSpeed = 90;
    /// The axis to turn about; normalised before use. A zero axis does not turn.
    engine::Vec3 rotationAxis{0, 1, 0};
    /// true: about the node's own axes; false: about the world axes.
    bool useLocalSpace = true;

    void LateUpdate() override;
};
