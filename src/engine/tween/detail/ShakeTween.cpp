/*
 * Shakes a node around the local position it has when the tween begins. Begin draws the whole list
 * of offsets at once and Render only blends between neighbours in it, so rendering the same time
 * twice gives the same place.
 */
#include "engine/tween/detail/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/platform/Random.h"

namespace engine::detail {

ShakeTween::ShakeTween(Node& node, const ShakeSettings& s) : node(&node), settings(s) {
    settings.duration = s.duration > 0 ? s.duration : 0;
    settings.randomness = Clamp(s.randomness, 0, 180);
    settings.vibrato = std::max(s.vibrato, 0);
    ease = Ease::Linear;  // an eased shake would bunch its jumps at one end
}

void ShakeTween::Begin() {
    origin = node->LocalPosition();
    // A vibrato of 10 over 1 s gives 10 steps: 9 random offsets and a closing zero. The minimum of
    // 2 leaves at least one jump in a very short shake.
    const int steps = std::max(2, static_cast<int>(settings.vibrato * settings.duration));
    // With strength 1 and 10 steps the offsets shrink by 0.1 each, from 1 down to 0.2 before the
    // closing zero.
    const float decay = settings.fadeOut ? settings.strength / steps : 0;
    float strength = settings.strength;
    float angle = Random::Range(0.0f, 360.0f);
    offsets.clear();
    for (int i = 0; i < steps - 1; ++i) {
        // Roughly back the way it came, turned by up to `randomness` degrees.
        if (i > 0) angle = angle - 180 + Random::Range(-settings.randomness, settings.randomness);
        offsets.push_back(Vec3{std::cos(angle * Deg2Rad), std::sin(angle * Deg2Rad), 0} * strength);
        strength -= decay;
    }
    offsets.push_back({});
}

void ShakeTween::Render(double local, double cycle, bool backward) {
    const float k = Clamp01(Progress(local, cycle, backward));
    // Writes the stored origin itself, so no rounding remains after the shake.
    if (k >= 1 || offsets.empty()) {
        node->SetLocalPosition(origin);
        return;
    }
    // With 10 offsets and k 0.25, scaled is 2.5: halfway from offsets[1] to offsets[2].
    const float scaled = k * static_cast<float>(offsets.size());
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), offsets.size() - 1);
    const Vec3 from = i == 0 ? Vec3{} : offsets[i - 1];
    node->SetLocalPosition(origin + Vec3::Lerp(from, offsets[i], scaled - static_cast<float>(i)));
}

}  // namespace engine::detail
