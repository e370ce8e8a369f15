#pragma once
// Engine internal: a position shake through random offsets that ends on the start position.
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class ShakeTween : public TweenCore {
public:
    /// `node` must be the tween's target: it is used only while the target is alive.
    ShakeTween(Node& node, const ShakeSettings& settings);

    double CycleDuration() const override { return settings.duration; }

protected:
    void Begin() override;
    void Render(double local, double cycle, bool backward) override;

private:
    Node* node;
    ShakeSettings settings;
    Vec3 origin;
    std::vector<Vec3> offsets;  // one per step; the last is zero
};

}  // namespace engine::detail
