#pragma once
// What every creature in the water shares, fish and debris alike: its species record, its hit
// points, and what a blow of the hook does to it. Blows come from the hook's contact; a capture
// is reported to the cast (FishingLogic::AddFish) and ends with the object destroyed.
//
// Conventions of the water column: world units, y up, the surface near y = 0, 0.7 units per
// metre of depth, the water between x = -25 and x = +25. Angles are Euler degrees: the second
// (yaw) is 0 facing right and 180 facing left, the third (tilt) raises the nose when positive.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "fishing/SpeciesRecord.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class HitPips;

class FishBase : public engine::Component {
public:
    // Packed from the component's last free bytes on, so that a swimmer's state takes one cache
    // line after the component's own flags and a fish fits in three lines: what a swimmer reads
    // each frame first (its speed even shares the flags' line), then what a blow or a catch reads.
    // (The creatures themselves start a line each, with no room lost between these classes.)
    /// Cruising (fish) or drift (debris) speed, world units per second; randomised by ±20 %
    /// once at start.
    float speed = 1;
    /// The species record; set by the spawner right after the object is made. A creature
    /// without one never swims.
    SpeciesRecord fishConfig;
    /// True while swimming: from the first frame until capture.
    bool inited = false;
    /// Speed multiplier of the current burst (1: cruising).
    float speedAdd = 1;
    /// +1 heading right, -1 heading left.
    int direction = 1;
    /// Seconds (scaled) left until the next change of heading.
    float waitTime = 0;
    /// The wall point the creature makes for; empty while it wanders freely.
    engine::NodeRef moveTagert;
    /// Angular frequency of the vertical wobble, radians per second of the clock.
    float sinSpeed = 1;

    /// Remaining hit points.
    int health = 0;
    /// The picture on this object; lit white while a hit flash lasts. May be null.
    engine::SpriteRenderer* spriteRenderer = nullptr;
    /// The trigger shape the hook touches (on this object); switched off at capture.
    engine::Collider2D* fishCollider = nullptr;
    /// The pips over it, from the first blow that made them until they go.
    engine::ComponentRef<HitPips> hitPips;

    /// Scales the object uniformly by the species `size` and sets `health` to its `hp`.
    void InitData();
    /// One blow of `damage` hit points: sound, flash, and capture when health runs out;
    /// otherwise a chance of 49 in 99 that the creature darts away at 3, 4 or 5 times speed.
    virtual void OnHitFish(int damage);
    /// Stops the creature, reports the catch, and plays the 0.4 s shrink before the object is
    /// destroyed (which ends the cast when the bag is full by then).
    void OnCaptureFish();
    /// Lit white for 0.1 s (scaled), then back to its own colours.
    engine::Routine HitColor();

protected:
    /// With the shared `optimize` flag on: more than 20 units above or below the camera rig,
    /// where nothing of the creature is seen and its frame is skipped.
    bool OutOfSight() const;
    /// Moves along the forward axis at `speed` × `speedAdd` and wobbles along the up axis at
    /// `sinSpeed`.
    void Swim();
    /// A new heading for the wandering timer.
    virtual void GetNextPoint() {}
    /// The wandering timer of fish and debris: a tick (1/60 s) after `waitTime` runs out, a new
    /// wait of 2..6 s and a new heading, and one time in two a burst of 1..4 times speed, as often
    /// at any frame rate; a burst decays by the frame time.
    void Wander();
    /// The yaw of a heading: 0 for `direction` > 0, else 180.
    static float Yaw(int direction) { return direction > 0 ? 0.0f : 180.0f; }

private:
    engine::RoutineId hitRoutine = 0;
};
