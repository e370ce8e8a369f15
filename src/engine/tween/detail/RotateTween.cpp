/*
 * Keeps two end angles: end, which the interpolation heads for and which may lie beyond a full
 * turn, and requested, which the last forward step writes.
 */
#include "engine/tween/detail/RotateTween.h"

#include <utility>

namespace engine::detail {

RotateTween::RotateTween(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration,
                         bool shortest)
    : PropertyTween<Vec3>(std::move(getter), std::move(setter), end, duration), requested(end), shortest(shortest) {}

void RotateTween::Begin() {
    PropertyTween<Vec3>::Begin();
    // From 350 to a requested 10 the difference is +20, so end becomes 370 and the angle climbs
    // instead of falling by 340.
    if (shortest)
        end = {start.x + DeltaAngle(start.x, requested.x), start.y + DeltaAngle(start.y, requested.y),
               start.z + DeltaAngle(start.z, requested.z)};
}

void RotateTween::Render(double local, double cycle, bool backward) {
    // Has to come before the base Render, which would write end, 370 in that case, instead of 10.
    if (local >= cycle && !backward && setter) {
        setter(requested);
        return;
    }
    PropertyTween<Vec3>::Render(local, cycle, backward);
}

}  // namespace engine::detail
