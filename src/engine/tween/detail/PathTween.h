#pragma once
// Engine internal: a node along a Catmull-Rom curve.
#include <vector>

#include "engine/tween/detail/CatmullRomPath.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine {
class Node;
}

namespace engine::detail {

class PathTween : public TweenCore {
public:
    /// `node` must be the tween's target: it is used only while the target is alive.
    PathTween(Node& node, std::vector<Vec3> points, float duration, bool local);

    double CycleDuration() const override { return duration; }

protected:
    void Begin() override;
    void Render(double local, double cycle, bool backward) override;

private:
    Node* node;
    std::vector<Vec3> points;
    CatmullRomPath path;
    double duration;
    bool local;
};

}  // namespace engine::detail
