#pragma once
// Engine internal: Euler angles, optionally the shortest way round.
#include "engine/tween/detail/PropertyTween.h"

namespace engine::detail {

class RotateTween : public PropertyTween<Vec3> {
public:
    RotateTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                bool shortest);

protected:
    void Begin() override;
    void Render(double local, double cycle, bool backward) override;

private:
    Vec3 requested;  // what the caller asked for; the node shows exactly this at the end
    bool shortest;
};

}  // namespace engine::detail
