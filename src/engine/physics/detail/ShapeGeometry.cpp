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
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    // Every box and most pieces are quads: thousands are built a second while a fish is scraped.
    if (count != 4 || !SetConvexQuad(polygon, reinterpret_cast<const b2Vec2(&)[4]>(points))) {
        if (!UsablePolygon(points, count)) return false;
        polygon.Set(points, count);
    }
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

bool DrawShapes(const std::vector<ShapePart2D>& parts, Vec2 offset, const Linear2& k, ShapeParts& into) {
    into.clear();
    if (std::fabs(k.Det()) < 1e-10f) return false;
    into.resize(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        HeldShape& shape = into[i].shape;
        if (!Draw(parts[i], offset, k, shape.Hold(!parts[i].circle))) {
            into.clear();
            return false;
        }
        shape.Redrawn();
    }
    return true;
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

void ShapesAt(const Collider2D& collider, b2Transform& xf, ShapeParts& into) {
    const Pose2D pose = PoseOf(collider.GetNode().LocalToWorld());
    xf = pose.xf;
    into.clear();
    if (!collider.Problem().empty()) return;
    std::vector<ShapePart2D> parts;
    collider.Describe(parts);
    DrawShapes(parts, collider.Offset(), pose.shape, into);
}

bool SetConvexQuad(b2PolygonShape& polygon, const b2Vec2 (&p)[4]) {
    // Set welds corners closer than half a slop: none may be.
    const float weld = 0.5f * b2_linearSlop;
    float widest = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const float d = b2DistanceSquared(p[i], p[j]);
            if (d < weld * weld) return false;
            widest = std::max(widest, d);
        }
    // Each corner's turn, twice the area of the triangle it makes with its neighbours; every
    // sign Set's hull search reads is one of these four. Far from zero, rounding cannot flip
    // one, and the hull is the corners in their own order (reversed when they run clockwise).
    float turn[4];
    for (int i = 0; i < 4; ++i) turn[i] = b2Cross(p[i] - p[(i + 3) % 4], p[(i + 1) % 4] - p[i]);
    const float sure = std::max(1e-3f * widest, 2e-7f);
    const bool ccw = turn[0] > 0;
    for (const float t : turn)
        if ((t > 0) != ccw || std::fabs(t) < sure) return false;
    // Set starts at the rightmost corner, the lowest of those as far right.
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (p[i].x > p[first].x || (p[i].x == p[first].x && p[i].y < p[first].y)) first = i;
    polygon.m_count = 4;
    for (int i = 0; i < 4; ++i) polygon.m_vertices[i] = p[(first + (ccw ? i : 4 - i)) % 4];
    const b2Vec2* v = polygon.m_vertices;
    for (int i = 0; i < 4; ++i) {
        polygon.m_normals[i] = b2Cross(v[(i + 1) % 4] - v[i], 1.0f);
        polygon.m_normals[i].Normalize();
    }
    // The centroid as Set sums it: a fan of triangles from the first corner.
    b2Vec2 c(0, 0);
    float area = 0;
    const b2Vec2 s = v[0];
    const float inv3 = 1.0f / 3.0f;
    for (int i = 0; i < 4; ++i) {
        const b2Vec2 p1 = v[0] - s;
        const b2Vec2 p2 = v[i] - s;
        const b2Vec2 p3 = i + 1 < 4 ? v[i + 1] - s : v[0] - s;
        const float triangle = 0.5f * b2Cross(p2 - p1, p3 - p1);
        area += triangle;
        c += triangle * inv3 * (p1 + p2 + p3);
    }
    polygon.m_centroid = (1.0f / area) * c + s;
    return true;
}

}  // namespace engine::detail
