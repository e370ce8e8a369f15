#pragma once
// A swimming fish: it wanders left and right inside its depth band, changes heading every 2 to
// 6 seconds, sometimes in a burst of speed, is pushed back under when it rises near the
// surface, and flees toward the nearest escape point of a wall it touches.
#include "engine/core/NodeRef.h"
#include "engine/tween/Tween.h"
#include "fishing/FishBase.h"

class FishMove : public FishBase {
public:
    // In the order a frame reads them, after the fields of FishBase it reads too.
    /// Cruising speed, world units per second; randomised by ±20 % once swimming starts.
    float speed = 2;
    /// +1 heading right, -1 heading left.
    int direction = 1;
    /// The wall point the fish flees toward; empty while it wanders freely.
    engine::NodeRef moveTagert;
    /// Seconds (scaled) left until the next change of heading.
    float waitTime = 0;
    /// Angular frequency of the vertical wobble, radians per second of the clock.
    float sinSpeed = 1;
    /// True while a turn is being animated.
    bool isRotating = false;
    /// Units by which the depth band is shifted down when the fish decides to turn back.
    float offset = 2.8f;

    /// Start of swimming: speed and direction drawn, the first heading chosen.
    void Start() override;
    /// The per-frame step (after the frame's ordinary updates).
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Picks a new heading (back into the water past x = ±25, back into the depth band) and
    /// starts a 1 s turn to it.
    void GetNextPoint() override;

private:
    /// Turns to (0, yaw, tilt) in `seconds` the shortest way; `isRotating` until it ends.
    void TurnTo(float yaw, float tilt, float seconds);

    engine::Tween turn;
};
