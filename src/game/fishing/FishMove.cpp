#include "fishing/FishMove.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "engine/tween/Tweens.h"
#include "fishing/Wall.h"
#include "startup/GameStatus.h"

// The component's flags, a swimmer's state, then what a blow or a turn reads: a crowd of fish
// is a crowd of three-line records.
static_assert(sizeof(FishMove) <= 192, "a fish no longer fits in three cache lines");

namespace {

// Above this height a fish would show at the surface.
constexpr float SurfaceGuardY = -8.0f;
// How fast the guard pushes it back under: 0.1 unit a frame at 60 frames a second, as a rate so
// that shallow fish sit as deep at 30 or 144 frames a second.
constexpr float SurfacePushPerSecond = 6.0f;

}  // namespace

void FishMove::Start() {
    speed = engine::Random::Range(0.8f * speed, 1.2f * speed);
    direction = engine::Random::Range(0, 100) < 50 ? 1 : -1;
    GetNextPoint();
    inited = true;
}

void FishMove::GetNextPoint() {
    const engine::Vec3 at = GetNode().Position();
    const float limit = GameStatus::horizontalLimit;
    float yaw = Yaw(direction);
    if (at.x < -limit) {
        direction = 1;
        yaw = 0;
    } else if (at.x > limit) {
        direction = -1;
        yaw = 180;
    }

    float tilt = engine::Random::Range(-45.0f, 45.0f);
    if (fishConfig) {
        const float k = GameStatus::depthometer;
        if (at.y < -static_cast<float>(fishConfig->maxDepth) * k - offset)
            tilt = 60;
        else if (at.y > -static_cast<float>(fishConfig->minDepth) * k - offset)
            tilt = -60;
    }
    sinSpeed = engine::Random::Range(1.0f, 2.0f);
    TurnTo(yaw, tilt, 1.0f);
}

void FishMove::TurnTo(float yaw, float tilt, float seconds) {
    // A new turn replaces the one under way instead of fighting it.
    turn.Kill();
    isRotating = true;
    // The handle is let go at the end, so a finished turn's memory goes with it rather than
    // staying with the fish until its next turn.
    turn = engine::Tweens::Rotate(GetNode(), {0, yaw, tilt}, seconds, engine::RotateMode::Fast).OnComplete([this] {
        isRotating = false;
        turn = {};
    });
}

void FishMove::LateUpdate() {
    // Sight first: a fish far from the camera then reads only its node, not this record.
    if (OutOfSight()) return;
    if (!inited || !fishConfig) return;

    engine::Node& node = GetNode();
    if (node.Position().y > SurfaceGuardY) {
        node.SetEulerAngles({0, Yaw(direction), -45});
        node.Translate({0, -SurfacePushPerSecond * engine::Time::DeltaTime(), 0});
    }
    Swim();
    if (moveTagert) return;

    Wander();
}

void FishMove::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isRotating) return;
    engine::Node& otherNode = other.GetNode();
    if (moveTagert.Get() == &otherNode || !otherNode.CompareTag("Wall")) return;
    const Wall* wall = otherNode.GetComponent<Wall>();
    if (!wall) return;
    const engine::Vec3 at = GetNode().Position();
    engine::Node* point = wall->NearestPoint(at.xy());
    if (!point) return;

    const engine::Vec3 target = point->Position();
    moveTagert = point->Ref();
    speedAdd = 5;
    direction = target.x > at.x ? 1 : -1;
    TurnTo(Yaw(direction), target.y > at.y ? 45.0f : -45.0f, 0.6f);
}

void FishMove::OnTriggerExit2D(engine::Collider2D& other) {
    if (moveTagert && other.GetNode().CompareTag("Wall")) moveTagert = {};
}
