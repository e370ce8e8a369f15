/*
 * Turns a list of points into a smooth curve and finds the position at a given share of its
 * length. The constructor samples the segments and stores the running length; At searches that
 * table to turn a distance back into a segment and a parameter. Lengths are sums of straight steps
 * between samples, so the even speed is a close approximation.
 */
#include "engine/tween/detail/CatmullRomPath.h"

#include <algorithm>
#include <utility>

namespace engine::detail {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> pts) : points(std::move(pts)) {
    // With fewer than two points there is no segment and the table stays empty; At answers those
    // cases before it reads the table.
    if (points.size() < 2) return;
    const std::size_t segments = points.size() - 1;
    cumulative.reserve(segments * SamplesPerSegment + 1);
    cumulative.push_back(0);
    Vec3 last = points.front();
    for (std::size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= SamplesPerSegment; ++i) {
            const Vec3 p = OnSegment(s, static_cast<float>(i) / SamplesPerSegment);
            cumulative.push_back(cumulative.back() + Vec3::Distance(last, p));
            last = p;
        }
    }
}

Vec3 CatmullRomPath::OnSegment(std::size_t s, float t) const {
    const std::size_t n = points.size();
    const Vec3 p1 = points[s];
    const Vec3 p2 = points[s + 1];
    // Mirrored phantom points at both ends, so the curve starts and ends heading along its chord.
    const Vec3 p0 = s > 0 ? points[s - 1] : p1 + (p1 - p2);
    const Vec3 p3 = s + 2 < n ? points[s + 2] : p2 + (p2 - p1);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec3 CatmullRomPath::At(float k) const {
    if (points.empty()) return {};
    // Written as !(k > 0) so that NaN also gives the first point.
    if (points.size() == 1 || !(k > 0)) return points.front();
    if (k >= 1) return points.back();
    const float total = Length();
    if (total <= 0) return points.back();
    const float want = k * total;
    // The first entry is 0 and want is not negative, so the search lands beyond index 0 and hi - 1
    // cannot wrap. The cap matters when want rounds up to the full length and the search returns
    // end().
    const auto it = std::upper_bound(cumulative.begin(), cumulative.end(), want);
    const std::size_t hi =
        std::min<std::size_t>(static_cast<std::size_t>(it - cumulative.begin()), cumulative.size() - 1);
    const std::size_t lo = hi - 1;
    const float span = cumulative[hi] - cumulative[lo];
    const float frac = span > 0 ? (want - cumulative[lo]) / span : 0;
    // With lo 20 and frac 0.5, the segment is 20 / 16 = 1 and t is (4 + 0.5) / 16 = 0.28125.
    const std::size_t segment = lo / SamplesPerSegment;
    const float t = (static_cast<float>(lo % SamplesPerSegment) + frac) / SamplesPerSegment;
    return OnSegment(segment, t);
}

}  // namespace engine::detail
