#include "engine/physics/detail/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/detail/ColliderEntry.h"

namespace engine::detail {
namespace {

// Box2D welds polygon points closer than half a linear slop; fewer than three left, or no area,
// and it would silently substitute a unit box, so such polygons are refused here.
bool UsablePolygon(const b2Vec2* p, int count) {
    const float weld = 0.5f * b2_linearSlop;
    b2Vec2 kept[b2_maxPolygonVertices];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int k = 0; k < n && unique; ++k) unique = !(b2DistanceSquared(p[i], kept[k]) < weld * weld);
        if (unique) kept[n++] = p[i];
    }
    if (n < 3) return false;
    // Some three of the points span an area (a turning swimmer's outline asks every frame).
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                if (std::fabs(b2Cross(kept[j] - kept[i], kept[k] - kept[i])) > 1e-7f) return true;
    return false;
}

float Stretch(const Linear2& k) { return std::max(std::hypot(k.a, k.c), std::hypot(k.b, k.d)); }

// Draws `part` moved by `offset` and then by `k` into `shape`, a circle for a circle part and a
// polygon otherwise; false when the result is too small or thin for Box2D.
bool Draw(const ShapePart2D& part, Vec2 offset, const Linear2& k, b2Shape& shape) {
    if (part.circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = ToB2(k.Apply(offset + part.center));
        circle.m_radius = part.radius * Stretch(k);
        return circle.m_radius > 1e-6f;
    }
    const int count = static_cast<int>(part.points.size());
    if (count > b2_maxPolygonVertices) return false;
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < count; ++i) points[i] = ToB2(k.Apply(offset + part.points[static_cast<std::size_t>(i)]));
    if (!UsablePolygon(points, count)) return false;
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    polygon.Set(points, count);
    polygon.m_radius = 0;
    return true;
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
    for (const ShapePart2D& part : parts) {
        std::unique_ptr<b2Shape> shape;
        if (part.circle)
            shape = std::make_unique<b2CircleShape>();
        else
            shape = std::make_unique<b2PolygonShape>();
        if (!Draw(part, offset, k, *shape)) return {};
        out.push_back(std::move(shape));
    }
    return out;
}

bool ReshapeInPlace(const std::vector<ShapePart2D>& parts, Vec2 offset, const Linear2& k, std::span<ShapeProxy> into) {
    if (parts.size() != into.size() || std::fabs(k.Det()) < 1e-10f) return false;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        b2Shape& shape = *into[i].shape;
        if ((shape.GetType() == b2Shape::e_circle) != parts[i].circle || !Draw(parts[i], offset, k, shape))
            return false;
        into[i].shape.Redrawn();
    }
    return true;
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
