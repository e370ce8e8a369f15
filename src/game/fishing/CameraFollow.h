#pragma once
// The camera rig: eases its position after a target every frame — the deck view point while
// the player walks, the hook during a cast — keeping x within [left, right] and the rig at
// the depth coordinate zPoint. At start it picks the camera's view size for the screen shape.
#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Camera.h"

class CameraFollow : public engine::Component {
public:
    /// Half-heights of the view (world units) on wide screens (width / height > 1.5) and on
    /// the others.
    static constexpr float WideHalfHeight = 8.0f;
    static constexpr float NarrowHalfHeight = 10.0f;

    /// What the rig follows; the fishing cast switches it between the hook and the deck view.
    engine::NodeRef target;
    /// Its view size is set at Start.
    engine::ComponentRef<engine::Camera> targetCamera;
    /// Share of the remaining way covered per second (6 on deck and while sinking, 16 while
    /// reeling in); the per-frame share is capped at the whole way.
    float speed = 6;
    /// World z the rig moves to.
    float zPoint = -100;
    /// Bounds of the rig's world x.
    float left = 0;
    float right = 0;
    /// The rig's own node, taken at Start.
    engine::NodeRef trans;
    /// The goal of the last frame, world units.
    float x = 0;
    float y = 0;

    void Start() override;
    void LateUpdate() override;
};

/// Puts the follow behaviour on the camera rig `rig`, sizing `camera` at start and following
/// `target` (the deck view point) with x kept within [left, right].
CameraFollow& AttachCameraFollow(engine::Node& rig, engine::Camera& camera, engine::Node& target, float left,
                                 float right);
