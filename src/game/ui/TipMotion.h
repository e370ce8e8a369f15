#pragma once
// How a toast moves once it is shown: it pops up, drifts upward and fades out towards the end
// of its life. Sits on the toast template, so every copy moves the same way. The owner
// (Tips) destroys the copy when its life is over.
#include "engine/core/Component.h"

class TipMotion : public engine::Component {
public:
    /// Canvas units the toast rises over its life.
    float rise = 120;
    /// Seconds of the life, and of the fade at its end.
    float life = 3.0f;
    float fade = 0.5f;

    void OnEnable() override;
};
