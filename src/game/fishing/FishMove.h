#pragma once
// A swimming fish: it wanders left and right inside its depth band, changes heading every 2 to
// 6 seconds, sometimes in a burst of speed, is pushed back under when it rises near the
// surface, and flees toward the nearest escape point of a wall it touches.
#include "engine/tween/Tween.h"
#include "fishing/FishBase.h"

class alignas(64) FishMove : public FishBase {
public:
    /// Cruises at 2 units a second until its template says otherwise.
    FishMove() { speed = 2; }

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
