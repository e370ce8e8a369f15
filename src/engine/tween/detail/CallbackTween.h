#pragma once
// Engine internal: a tween with no value, only its delay and OnComplete: delayed calls and the
// callbacks of sequences.
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class CallbackTween : public TweenCore {
public:
    double CycleDuration() const override { return 0; }

protected:
    void Render(double, double, bool) override {}
};

}  // namespace engine::detail
