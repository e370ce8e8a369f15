#include "scraping/KnifeMove.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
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
