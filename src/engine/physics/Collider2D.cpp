#include "engine/physics/Collider2D.h"

#include <cstring>

#include "engine/core/Node.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {
namespace detail {

struct ShapeCache {
    Mat34 placement;
    b2Transform xf;
    ShapeList shapes;
};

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
    shapes.reset();
    if (auto* world = detail::PhysicsWorld::Find()) world->ShapeChanged(*this);
}

const detail::ShapeCache& Collider2D::CurrentShapes() const {
    const Mat34& world = GetNode().LocalToWorld();
    // The very same placement, bit for bit, builds the very same shapes.
    if (!shapes || std::memcmp(&shapes->placement, &world, sizeof world) != 0) {
        if (!shapes) shapes = std::make_shared<detail::ShapeCache>();
        shapes->placement = world;
        shapes->shapes = detail::ShapesAt(*this, shapes->xf);
    }
    return *shapes;
}

void Collider2D::OnEnable() { detail::PhysicsWorld::Get().Activate(*this); }

void Collider2D::OnDisable() {
    if (auto* world = detail::PhysicsWorld::Find()) world->Deactivate(*this);
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const detail::ShapeCache& current = CurrentShapes();
    const b2Transform& xf = current.xf;
    const detail::ShapeList& shapes = current.shapes;
    b2DistanceProxy target;
    const b2Vec2 p = detail::ToB2(point);
    target.Set(&p, 1, 0);
    Vec2 best = point;
    float bestDistance = -1;
    for (const auto& shape : shapes) {
        b2DistanceInput in;
        in.proxyA.Set(shape.get(), 0);
        in.proxyB = target;
        in.transformA = xf;
        in.transformB.SetIdentity();
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput out;
        b2Distance(&out, &cache, &in);
        if (out.distance <= 0 || shape->TestPoint(xf, p)) return point;
        if (bestDistance < 0 || out.distance < bestDistance) {
            bestDistance = out.distance;
            best = detail::FromB2(out.pointA);
        }
    }
    return best;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const detail::ShapeCache& current = CurrentShapes();
    const b2Transform& xf = current.xf;
    const detail::ShapeList& shapes = current.shapes;
    for (const auto& shape : shapes)
        if (shape->TestPoint(xf, detail::ToB2(point))) return true;
    return false;
}

Rect Collider2D::Bounds() const {
    const detail::ShapeCache& current = CurrentShapes();
    const b2Transform& xf = current.xf;
    const detail::ShapeList& shapes = current.shapes;
    if (shapes.empty()) return {xf.p.x, xf.p.y, 0, 0};
    b2AABB all;
    shapes.front()->ComputeAABB(&all, xf, 0);
    for (const auto& shape : shapes) {
        b2AABB box;
        shape->ComputeAABB(&box, xf, 0);
        all.Combine(box);
    }
    return {all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x,
            all.upperBound.y - all.lowerBound.y};
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    for (const Node* n = &GetNode(); n; n = n->Parent())
        for (auto* body : n->GetComponents<Rigidbody2D>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

}  // namespace engine
