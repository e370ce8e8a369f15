#pragma once
// Engine internal: a Catmull-Rom curve through a list of points, walked by share of its length
// so that a path tween moves at even speed.
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    /// Passes through every point, first and last included.
    explicit CatmullRomPath(std::vector<Vec3> points);

    /// The point at share `k` (clamped to [0, 1]) of the curve's length; exactly the first and
    /// the last point at the ends.
    Vec3 At(float k) const;
    float Length() const { return cumulative.empty() ? 0 : cumulative.back(); }

private:
    Vec3 OnSegment(std::size_t segment, float t) const;

    static constexpr int SamplesPerSegment = 16;
    std::vector<Vec3> points;
    std::vector<float> cumulative;  // curve length at each sample, SamplesPerSegment per segment
};

}  // namespace engine::detail
