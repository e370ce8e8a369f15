#pragma once
// Engine internal: a whole-number count through a getter and a setter.
#include <functional>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class IntTween : public TweenCore {
public:
    IntTween(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);

    double CycleDuration() const override { return duration; }

protected:
    void Begin() override;
    void Render(double local, double cycle, bool backward) override;

private:
    std::function<int()> getter;
    std::function<void(int)> setter;
    int start = 0;
    int end;
    double duration;
};

}  // namespace engine::detail
