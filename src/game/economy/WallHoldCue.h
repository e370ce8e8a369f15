#pragma once
// Shows a hook held by a wall: a small shake of the view every half second, and a pulse on the
// steering arrow that frees it (the one turning the hook away from the wall it points at).
// Only looks; the arrows keep their own press handling.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class WallHoldCue : public engine::Component {
public:
    static constexpr float ShakeEvery = 0.5f;
    static constexpr float PulseAmount = 0.14f;

    engine::NodeRef leftArrow;
    engine::NodeRef rightArrow;

    void LateUpdate() override;
    void OnDisable() override;

    /// -1 when the left arrow frees a hook heading along `down` at world x `hookX`, +1 the right.
    static int FreeingSide(float downX, float hookX);

private:
    void Settle(engine::Node* arrow);
    float untilShake = 0;
    float clock = 0;
};
