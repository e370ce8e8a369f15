#include "behaviours/RotateObject.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace {

using engine::Mat34;
using engine::Vec3;

Mat34 Rotation(Vec3 euler) { return Mat34::TRS({}, euler, {1, 1, 1}); }

// Euler angles (degrees, the node's Z-then-X-then-Y order) of a pure rotation matrix.
Vec3 EulerOf(const Mat34& r) {
    const float sx = engine::Clamp(-r.m[1][2], -1.0f, 1.0f);
    const float x = std::asin(sx);
    if (std::abs(sx) < 0.99999f)
        return Vec3(x, std::atan2(r.m[0][2], r.m[2][2]), std::atan2(r.m[1][0], r.m[1][1])) * engine::Rad2Deg;
    // Looking straight up or down: only the sum of the Y and Z turns is defined.
    return Vec3(x, std::atan2(-r.m[2][0], r.m[0][0]), 0) * engine::Rad2Deg;
}

}  // namespace

void RotateObject::LateUpdate() {
    if (rotationAxis.Length() <= 0.00001f) return;
    engine::Node& node = GetNode();
    const Mat34 turn = Rotation(rotationAxis.Normalized() * (rotationSpeed * engine::Time::DeltaTime()));
    const Mat34 local = Rotation(node.LocalEulerAngles());
    if (useLocalSpace) {
        node.SetLocalEulerAngles(EulerOf(local * turn));
        return;
    }
    // A world-axis turn seen from the parent's frame.
    const Mat34 parent = node.Parent() ? Rotation(node.Parent()->EulerAngles()) : Mat34{};
    node.SetLocalEulerAngles(EulerOf(parent.Inverse() * turn * parent * local));
}
