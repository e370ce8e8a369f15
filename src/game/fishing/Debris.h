#pragma once
// Floating rubbish that drifts like a fish and is hooked like one. Unlike a fish it never
// animates a turn: at a change of heading it only flips its facing, keeping its tilt for its
// whole life; it has no depth band and no surface guard, and it keeps drifting while its
// capture shrink plays.
#include "fishing/FishBase.h"

class alignas(64) Debris : public FishBase {
public:
    void Start() override;
    /// The per-frame step (after the frame's ordinary updates), every frame.
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    /// Faces back into the water past x = ±25 (else along `direction`) at once, tilt kept,
    /// and draws a new wobble frequency.
    void GetNextPoint() override;

private:
    void Face(int newDirection);
};
