/*
 * Moves a node along a curve that is built when the tween begins, from where the node is then and
 * not where it was at creation.
 */
#include "engine/tween/detail/PathTween.h"

#include <utility>

#include "engine/core/Node.h"

namespace engine::detail {

PathTween::PathTween(Node& node, std::vector<Vec3> points, float duration, bool local)
    : node(&node), points(std::move(points)), duration(duration > 0 ? duration : 0), local(local) {}

void PathTween::Begin() {
    const Vec3 here = local ? node->LocalPosition() : node->Position();
    // A first point within 1e-4 units counts as the node's own position; adding another there
    // would only create a tiny extra segment.
    if (points.empty() || Vec3::Distance(here, points.front()) > 1e-4f) points.insert(points.begin(), here);
    path = CatmullRomPath(std::move(points));
    points.clear();
}

void PathTween::Render(double localTime, double cycle, bool backward) {
    const Vec3 p = path.At(Progress(localTime, cycle, backward));
    if (local)
        node->SetLocalPosition(p);
    else
        node->SetPosition(p);
}

}  // namespace engine::detail
