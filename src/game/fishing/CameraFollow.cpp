/*
 * Sets the camera's view size once at Start, then moves the rig a share of the way to the clamped
 * target in each LateUpdate.
 */
#include "fishing/CameraFollow.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"

void CameraFollow::Start() {
    trans = GetNode().Ref();
    if (engine::Camera* camera = targetCamera.Get()) {
        const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
        // 1920 by 1080 gives about 1.78 and the wide size; exactly 1.5 still counts as narrow.
        camera->SetOrthographicSize(aspect > 1.5f ? WideHalfHeight : NarrowHalfHeight);
    }
}

void CameraFollow::LateUpdate() {
    engine::Node* goal = target.Get();
    engine::Node* rig = trans.Get();
    if (!goal || !rig) return;
    const engine::Vec3 at = goal->Position();
    x = engine::Clamp(at.x, left, right);
    y = at.y;
    // At speed 6 a frame of 1/60 s covers a tenth of the way; frames of 1/6 s or longer land on
    // the goal.
    const float t = engine::Clamp01(engine::Time::DeltaTime() * speed);
    rig->SetPosition(engine::Vec3::Lerp(rig->Position(), {x, y, zPoint}, t));
}

CameraFollow& AttachCameraFollow(engine::Node& rig, engine::Camera& camera, engine::Node& target, float left,
                                 float right) {
    auto& follow = rig.AddComponent<CameraFollow>();
    follow.targetCamera = RefTo(camera);
    follow.target = target.Ref();
    follow.left = left;
    follow.right = right;
    return follow;
}
