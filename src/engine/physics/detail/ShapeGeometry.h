#pragma once
// Turning a node's placement and a collider's description into Box2D shapes. The node's world
// matrix is split into a rigid pose (position and angle, the Box2D transform) and the rest
// (scale, mirroring, shear), which is baked into the shape, so turning a node never rebuilds it.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

namespace engine::detail {

struct ShapeProxy;
class ShapeParts;

/// Row-major 2x2 matrix {a, b, c, d} = [[a, b], [c, d]].
struct Linear2 {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 Apply(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float Det() const { return a * d - b * c; }
    bool Near(const Linear2& o) const;
};

struct Pose2D {
    b2Transform xf;
    Linear2 shape;  // baked into the shapes
};

Pose2D PoseOf(const Mat34& world);

/// Draws `parts` moved by `offset` and then by `k` into `into`, one shape each; false, with
/// `into` empty, when `k` squashes them to nothing (a node scaled to zero) or one is too small.
/// Polygons carry no skin, so overlaps are exact.
bool DrawShapes(const std::vector<ShapePart2D>& parts, Vec2 offset, const Linear2& k, ShapeParts& into);

/// Redraws the shapes built from `parts` for a new `k`, in place; false when it squashes them
/// or they are not the shapes of `parts` (a whole build is then due).
bool ReshapeInPlace(const std::vector<ShapePart2D>& parts, Vec2 offset, const Linear2& k, std::span<ShapeProxy> into);

/// Draws the shapes of `collider` at its node's current placement into `into` (empty when invalid).
void ShapesAt(const Collider2D& collider, b2Transform& xf, ShapeParts& into);

/// What b2PolygonShape::Set makes of the four corners `p` of a convex quad (a box under any
/// scale, turn or shear), bit for bit, without its hull search: false, leaving `polygon` as it
/// was, when the quad is too small, thin or bent for the answer to be sure (Set is then due).
bool SetConvexQuad(b2PolygonShape& polygon, const b2Vec2 (&p)[4]);

/// Shapes at one placement, wherever they are kept.
struct PlacedShapes {
    b2Transform xf;
    std::span<const ShapeProxy> parts;
};

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace engine::detail
