#include "engine/physics/detail/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine::detail {
namespace {

// Box2D welds polygon points closer than half a linear slop; fewer than three left, or no area,
// and it would silently substitute a unit box, so such polygons are refused here.
bool UsablePolygon(const std::vector<b2Vec2>& p) {
    const float weld = 0.5f * b2_linearSlop;
    std::vector<b2Vec2> kept;
    for (const b2Vec2& v : p) {
        bool unique = true;
        for (const b2Vec2& k : kept)
            if (b2DistanceSquared(v, k) < weld * weld) unique = false;
        if (unique) kept.push_back(v);
    }
    if (kept.size() < 3) return false;
    float best = 0;
    for (std::size_t i = 0; i < kept.size(); ++i)
        for (std::size_t j = i + 1; j < kept.size(); ++j)
            for (std::size_t k = j + 1; k < kept.size(); ++k)
                best = std::max(best, std::fabs(b2Cross(kept[j] - kept[i], kept[k] - kept[i])));
    return best > 1e-7f;
}

}  // namespace

bool Linear2::Near(const Linear2& o) const {
    const float scale = 1 + std::fabs(a) + std::fabs(b) + std::fabs(c) + std::fabs(d);
    const float tol = 1e-5f * scale;
    return std::fabs(a - o.a) < tol && std::fabs(b - o.b) < tol && std::fabs(c - o.c) < tol && std::fabs(d - o.d) < tol;
}

Pose2D PoseOf(const Mat34& m) {
    const float m00 = m.m[0][0], m01 = m.m[0][1], m10 = m.m[1][0], m11 = m.m[1][1];
    // The rotation is the direction of the x axis (of the y axis when x is squashed to nothing),
    // read straight from the matrix: no angle, so no atan2 and no sincos per shape and frame.
    Pose2D pose;
    pose.xf.p.Set(m.m[0][3], m.m[1][3]);
    pose.xf.q.SetIdentity();
    if (const float xx = m00 * m00 + m10 * m10; xx > 1e-12f) {
        const float inv = 1 / std::sqrt(xx);
        pose.xf.q.c = m00 * inv;
        pose.xf.q.s = m10 * inv;
    } else if (const float yy = m01 * m01 + m11 * m11; yy > 1e-12f) {
        const float inv = 1 / std::sqrt(yy);
        pose.xf.q.c = m11 * inv;
        pose.xf.q.s = -m01 * inv;
    }
    const float c = pose.xf.q.c, s = pose.xf.q.s;
    pose.shape = {c * m00 + s * m10, c * m01 + s * m11, -s * m00 + c * m10, -s * m01 + c * m11};
    return pose;
}

ShapeList BuildShapes(const std::vector<ShapePart2D>& parts, Vec2 offset, const Linear2& k) {
    ShapeList out;
    if (std::fabs(k.Det()) < 1e-10f) return out;
    const float stretch = std::max(std::hypot(k.a, k.c), std::hypot(k.b, k.d));
    for (const ShapePart2D& part : parts) {
        if (part.circle) {
            auto circle = std::make_unique<b2CircleShape>();
            circle->m_p = ToB2(k.Apply(offset + part.center));
            circle->m_radius = part.radius * stretch;
            if (!(circle->m_radius > 1e-6f)) return {};
            out.push_back(std::move(circle));
            continue;
        }
        std::vector<b2Vec2> points;
        for (Vec2 v : part.points) points.push_back(ToB2(k.Apply(offset + v)));
        if (!UsablePolygon(points)) return {};
        auto polygon = std::make_unique<b2PolygonShape>();
        polygon->Set(points.data(), static_cast<int32>(points.size()));
        polygon->m_radius = 0;
        out.push_back(std::move(polygon));
    }
    return out;
}

ShapeList ShapesAt(const Collider2D& collider, b2Transform& xf) {
    const Pose2D pose = PoseOf(collider.GetNode().LocalToWorld());
    xf = pose.xf;
    if (!collider.Problem().empty()) return {};
    std::vector<ShapePart2D> parts;
    collider.Describe(parts);
    return BuildShapes(parts, collider.Offset(), pose.shape);
}

}  // namespace engine::detail
