#include "scenes/DepthLabels.h"

#include <cmath>

#include "engine/core/Node.h"

namespace {

// A label that is gone (or not yet made) sorts as if it were at the rig: it is looked at, and
// skipped, rather than cutting the search short.
float HeightOf(const engine::NodeRef& ref, float fallback) {
    const engine::Node* label = ref.Get();
    return label ? label->Position().y : fallback;
}

}  // namespace

std::size_t DepthLabels::FirstBelow(float y) const {
    std::size_t lo = 0, hi = labels.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (HeightOf(labels[mid], y) > y)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

void DepthLabels::LateUpdate() {
    const engine::Node* rig = cameraRig.Get();
    if (!rig) return;
    const engine::Vec3 view = rig->Position();
    const float x = view.x + OffsetX;
    // A label never placed has NaN, which equals no x.
    placedX.resize(labels.size(), std::nanf(""));
    for (std::size_t i = FirstBelow(view.y + Reach); i < labels.size(); ++i) {
        engine::Node* label = labels[i].Get();
        if (!label) continue;
        engine::Vec3 p = label->Position();
        if (p.y < view.y - Reach) break;
        if (placedX[i] == x) continue;
        placedX[i] = x;
        p.x = x;
        label->SetPosition(p);
    }
}
