/*
 * Ties a collider to the physics world and answers point and bounds queries from its shapes at the
 * node's present placement. The queries get their shapes from CurrentShapes, which hands out the
 * world's built ones when the placement matches exactly and otherwise a cache kept by the
 * collider. The trigger, offset and size setters lead to ShapeChanged, which drops that cache and
 * tells the world.
 */
#include "engine/physics/Collider2D.h"

#include <cstring>

#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {
namespace detail {

// The placement is the key: the transform and the parts were built for exactly this matrix.
struct ShapeCache {
    Mat34 placement;
    b2Transform xf;
    ShapeParts parts;
};

namespace {

// Compares bytes, not values, so 0.0 and -0.0 differ; such a mismatch costs a rebuild but cannot
// give an outdated shape.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

}  // namespace detail

Collider2D::~Collider2D() {
    if (auto* world = detail::PhysicsWorld::Find()) world->Unregister(*this);
}

void Collider2D::SetIsTrigger(bool value) {
    if (trigger == value) return;
    trigger = value;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 value) {
    offset = value;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // The cache is keyed by placement alone, so a new size or offset would go unnoticed if it were
    // kept.
    shapes.reset();
    if (auto* world = detail::PhysicsWorld::Find()) world->ShapeChanged(*this);
}

detail::PlacedShapes Collider2D::CurrentShapes() const {
    const Mat34& world = GetNode().LocalToWorld();
    // The physics world's own shapes when they were drawn at this very placement, bit for bit:
    // a piece the knife meets in its first step is asked about before it ever moves.
    if (const detail::ColliderEntry* e = entry; e && e->built && !e->shapeDirty) {
        const detail::Pose2D pose = detail::PoseOf(world);
        if (detail::SameBits(pose.xf, e->xf) && detail::SameBits(pose.shape, e->builtShape))
            return {e->xf, {e->parts.begin(), e->parts.end()}};
    }
    // The very same placement, bit for bit, builds the very same shapes.
    if (!shapes || std::memcmp(&shapes->placement, &world, sizeof world) != 0) {
        if (!shapes) shapes = std::make_shared<detail::ShapeCache>();
        shapes->placement = world;
        detail::ShapesAt(*this, shapes->xf, shapes->parts);
    }
    return {shapes->xf, {shapes->parts.begin(), shapes->parts.end()}};
}

void Collider2D::OnEnable() { detail::PhysicsWorld::Get().Activate(*this); }

void Collider2D::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Find()) world->Deactivate(*this);
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const detail::PlacedShapes current = CurrentShapes();
    const b2Transform& xf = current.xf;
    b2DistanceProxy target;
    const b2Vec2 p = detail::ToB2(point);
    target.Set(&p, 1, 0);
    Vec2 best = point;
    // Negative means that no piece has been measured yet; without pieces the loop is skipped and
    // the point itself is returned.
    float bestDistance = -1;
    for (const detail::ShapeProxy& part : current.parts) {
        const b2Shape* shape = part.shape.get();
        b2DistanceInput in;
        in.proxyA.Set(shape, 0);
        in.proxyB = target;
        in.transformA = xf;
        in.transformB.SetIdentity();
        // Measures from the rim of a circle; without it the distance would run to its centre.
        in.useRadii = true;
        b2SimplexCache cache;
        // A zero count tells b2Distance that there is no earlier result to start from.
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        // Being inside one piece is enough, even when another piece lies at a distance, so the
        // search ends here.
        if (out.distance <= 0 || shape->TestPoint(xf, p)) return point;
        if (bestDistance < 0 || out.distance < bestDistance) {
            bestDistance = out.distance;
            best = detail::FromB2(out.pointA);
        }
    }
    return best;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const detail::PlacedShapes current = CurrentShapes();
    const b2Transform& xf = current.xf;
    for (const detail::ShapeProxy& part : current.parts)
        if (part.shape->TestPoint(xf, detail::ToB2(point))) return true;
    return false;
}

Rect Collider2D::Bounds() const {
    const detail::PlacedShapes current = CurrentShapes();
    const b2Transform& xf = current.xf;
    if (current.parts.empty()) return {xf.p.x, xf.p.y, 0, 0};
    b2AABB all;
    // Seeds the box from the first piece, because b2AABB starts uninitialised; the loop combining
    // that piece again changes nothing.
    current.parts.front().shape->ComputeAABB(&all, xf, 0);
    for (const detail::ShapeProxy& part : current.parts) {
        b2AABB box;
        part.shape->ComputeAABB(&box, xf, 0);
        all.Combine(box);
    }
    return {all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x,
            all.upperBound.y - all.lowerBound.y};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // Starts at the collider's own node and climbs; a node whose bodies are all disabled is passed
    // over, so an enabled body further up can still be found.
    for (const Node* n = &GetNode(); n; n = n->Parent())
        if (Rigidbody2D* body = EnabledBodyOn(*n)) return body;
    return nullptr;
}

Rigidbody2D* Collider2D::EnabledBodyOn(const Node& node) {
    Rigidbody2D* found = nullptr;
    node.ForEachComponent<Rigidbody2D>([&found](Rigidbody2D& body) {
        // The callback cannot stop the visit, so the check on found keeps the first match from
        // being overwritten.
        if (!found && body.IsActiveAndEnabled()) found = &body;
    });
    return found;
}

}  // namespace engine
