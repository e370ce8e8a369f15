/*
 * Drifts a piece of rubbish each frame with the shared Swim step, then lets Wander pick headings
 * unless a wall point is held in `moveTagert`. Touching a wall stores its nearest point and faces
 * it. Leaving a wall clears the point, which hands steering back to the timer.
 */
#include "fishing/Debris.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Random.h"
#include "fishing/Wall.h"
#include "startup/GameStatus.h"

void Debris::Start() { speed = engine::Random::Range(0.8f * speed, 1.2f * speed); }

void Debris::Face(int newDirection) {
    direction = newDirection;
    engine::Node& node = GetNode();
    const engine::Vec3 angles = node.EulerAngles();
    node.SetEulerAngles({angles.x, Yaw(direction), angles.z});
}

void Debris::GetNextPoint() {
    const float x = GetNode().Position().x;
    const float limit = GameStatus::horizontalLimit;
    if (x < -limit)
        Face(1);
    else if (x > limit)
        Face(-1);
    else
        Face(direction);
    sinSpeed = engine::Random::Range(1.0f, 2.0f);
}

void Debris::LateUpdate() {
    if (OutOfSight()) return;
    Swim();
    // The wait timer stands still while a wall point is held, so no random heading replaces the
    // one toward it.
    if (moveTagert) return;

    Wander();
}

void Debris::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Node& otherNode = other.GetNode();
    if (moveTagert.Get() == &otherNode || !otherNode.CompareTag("Wall")) return;
    const Wall* wall = otherNode.GetComponent<Wall>();
    if (!wall) return;
    const engine::Vec3 at = GetNode().Position();
    engine::Node* point = wall->NearestPoint(at.xy());
    if (!point) return;
    moveTagert = point->Ref();
    Face(point->Position().x > at.x ? 1 : -1);
}

void Debris::OnTriggerExit2D(engine::Collider2D& other) {
    // Any object tagged Wall clears the point, whichever wall supplied it.
    if (moveTagert && other.GetNode().CompareTag("Wall")) moveTagert = {};
}
