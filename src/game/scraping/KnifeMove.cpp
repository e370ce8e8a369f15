#include "scraping/KnifeMove.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "scraping/ScrapeView.h"
#include "services/GameCalls.h"

namespace {

engine::Vec3 Pointer() {
    const engine::Vec2 p = engine::Input::MousePosition();
    return {p.x, p.y, 0};
}

}  // namespace

float KnifeMove::SoundSpeed() { return static_cast<float>(ScrapeView::MaxSpeed); }

void KnifeMove::Destroy() { engine::World::Get().Destroy(GetNode()); }

void KnifeMove::Start() {
    lastMousePosition = Pointer();
    if (engine::Node* from = trans.Get()) oldpos = from->Position();
    trans = GetNode().Ref();
    GetNode().SetLocalPosition({-5, -1, 0});
}

void KnifeMove::Update() {
    if (!isMoving) return;
    const float dt = engine::Time::DeltaTime();
    // A frame of no time (a paused clock) measures nothing; its movement counts in the next.
    if (dt <= 0) return;
    deltaTime = dt;
    const engine::Vec3 p = Pointer();
    mouseDelta = p - lastMousePosition;
    const float v = mouseDelta.Length() / deltaTime;
    if (v > maxSpeed) {
        maxSpeed = v;
        dropTimer = timeToReset;
    } else {
        dropTimer -= deltaTime;
        if (dropTimer <= 0) {
            maxSpeed = v;
            dropTimer = timeToReset;
        }
    }
    mouseSpeed = maxSpeed;
    lastMousePosition = p;

    const float now = static_cast<float>(engine::Time::TimeSinceStart());
    const engine::Vec3 at = GetNode().Position();
    const engine::Vec3 moved = at - oldpos;
    if (mouseSpeed > SoundSpeed() && now >= lastMovementSoundTime + soundCooldown1 &&
        moved.x * moved.x + moved.y * moved.y + moved.z * moved.z >= 1e-10f) {
        lastMovementSoundTime = now;
        oldpos = at;
        GameCalls::Sound(SoundName);
    }
}

void KnifeMove::FollowTo(engine::Vec3 at) {
    engine::Node* node = trans.Get();
    if (!node) return;
    const long long frame = engine::Time::FrameCount();
    const bool goingOn = followedFrame == frame - 1;
    strokeFrom = goingOn ? node->Position().xy() : at.xy();
    followedFrame = frame;
    // A landing is no sweep: contacts met on the jump would outlast it and keep the next
    // frame's stroke from entering those pieces.
    if (auto* body = node->GetComponent<engine::Rigidbody2D>())
        body->SetCollisionDetection(goingOn ? engine::CollisionDetectionMode2D::Continuous
                                            : engine::CollisionDetectionMode2D::Discrete);
    node->SetPosition(at);
}

engine::Vec2 KnifeMove::StrokeMove() const {
    const engine::Node* node = trans.Get();
    if (!node || followedFrame != engine::Time::FrameCount()) return {};
    return node->Position().xy() - strokeFrom;
}

engine::Vec2 KnifeMove::NearestWhereMet(const engine::Collider2D& blade, const engine::Collider2D& area,
                                        engine::Vec2 point) const {
    const engine::Vec2 move = StrokeMove();
    // The share of the move after which the blade's box first reached the area's box, axis by
    // axis: 0 when they already met where the stroke set out.
    const engine::Rect b = blade.Bounds(), a = area.Bounds();
    const auto reached = [](float step, float lo, float hi, float areaLo, float areaHi) {
        if (step > 0) return (areaLo - (hi - step)) / step;
        if (step < 0) return (areaHi - (lo - step)) / step;
        return 0.0f;
    };
    const float share = std::clamp(
        std::max(reached(move.x, b.x, b.x + b.w, a.x, a.x + a.w), reached(move.y, b.y, b.y + b.h, a.y, a.y + a.h)),
        0.0f, 1.0f);
    const engine::Vec2 back = move * (1 - share);
    const engine::Vec2 there = point + back;
    const engine::Vec2 nearest = blade.ClosestPoint(there);
    // Inside the blade where it met: the point itself, not the point shifted there and back,
    // which rounding can move a step to the right.
    if (nearest.x == there.x && nearest.y == there.y) return point;
    return nearest - back;
}
