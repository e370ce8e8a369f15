#pragma once
// The scraping knife: follows the finger on the scraping and barnacle screens (the host moves it
// through `trans`) and measures how fast and in which horizontal direction the pointer strokes.
// The pieces it touches read `config`, `mouseSpeed` and IsMovingLeftToRight() (see
// FishTileItem). The template carries the tag "Knife" and the contact shape of the blade.
//
// Speeds are screen pixels per second; times are seconds of the game clock. Main thread only.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"
#include "tables/IKnifeConfig.h"

namespace engine {
class Collider2D;
}

class KnifeMove : public engine::Component {
public:
    /// The sound of a stroke faster than the host's threshold.
    static constexpr const char* SoundName = "knife_1";

    /// The template's node at first; the knife's own node once started.
    engine::NodeRef trans;
    /// The knife level record, set by the host right after creation.
    std::optional<IKnifeConfig> config;
    /// Pointer movement (pixels) between the last two measured frames.
    engine::Vec3 mouseDelta;
    engine::Vec3 lastMousePosition;
    /// The held peak of the frame speeds: what the pieces read.
    float mouseSpeed = 0;
    float maxSpeed = 0;
    float lastMovementSoundTime = 0;
    /// How long a peak speed is held.
    float timeToReset = 0.2f;
    float dropTimer = 0.2f;
    float deltaTime = 0;
    /// Fewest seconds between two knife sounds.
    float soundCooldown1 = 1.5f;
    /// Speed is measured only while set; a knife measures from its creation to the first release.
    bool isMoving = true;
    /// World position of the knife at its last sound.
    engine::Vec3 oldpos;

    /// A zero movement counts as left to right.
    bool IsMovingLeftToRight() const { return mouseDelta.x >= 0; }
    float GetMouseSpeed() const { return mouseSpeed; }
    void SetIsMove(bool move) { isMoving = move; }
    void Destroy();

    /// Reads the pointer, takes over its own node and parks the knife at (-5, -1) of its parent.
    void Start() override;
    /// One measurement per frame while `isMoving`; a frame of no time waits for the next one.
    void Update() override;

    /// The stroke speed above which the knife sounds; the scraping screen's MaxSpeed.
    static float SoundSpeed();

    /// Puts the knife under the finger at `at` (world units). Put there again in the very next
    /// frame, it goes on with its stroke and the blade passes over all between; otherwise it
    /// lands there (a press), passing over nothing.
    void FollowTo(engine::Vec3 at);
    /// How far the blade has come in this frame's stroke; zero when it landed or stayed.
    engine::Vec2 StrokeMove() const;
    /// The point of `blade` (this knife's contact shape) nearest to `point` at the place where
    /// the blade first met `area` on its way through this frame: a long frame judges a piece
    /// where the stroke reached it, as a short one does, not where the stroke ended.
    engine::Vec2 NearestWhereMet(const engine::Collider2D& blade, const engine::Collider2D& area,
                                 engine::Vec2 point) const;

private:
    /// Where FollowTo found the knife, and in which frame.
    engine::Vec2 strokeFrom;
    long long followedFrame = -2;
};
