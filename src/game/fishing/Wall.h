#pragma once
// A wall of the water column (a rock face or a jutting rock). Its contact shape is tagged
// "Wall" and sits on the physics layer "Wall": the tag makes fish and debris that touch it flee
// toward one of its escape points, the layer makes the hook's wall probe stop at it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

class Wall : public engine::Component {
public:
    /// Escape points offered to fish and debris that touch the wall; destroyed entries are
    /// passed over.
    std::vector<engine::NodeRef> points;

    /// Warns once when the wall offers no point a fish could flee to.
    void Start() override;

    /// The point nearest to `from` (world units, x and y) among those inside the water
    /// (|x| < 25), scanned in array order starting from a best distance of 10000; ties keep
    /// the earlier point. nullptr when no point qualifies. Valid for the current frame only.
    engine::Node* NearestPoint(engine::Vec2 from) const;
};

/// Makes `wall` a wall of the column: tag "Wall", layer "Wall", its contact shapes triggers,
/// and one child "point_<i>" per entry of `points` (world units) as its escape points. A node
/// without a contact shape, or an empty `points`, is logged with the node's name; the wall is
/// still made (the hook stops at it), and fish that touch it keep their heading.
Wall& AttachWall(engine::Node& wall, const std::vector<engine::Vec3>& points);
