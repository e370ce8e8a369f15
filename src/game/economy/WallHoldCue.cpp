/*
 * Pulses the arrow that steers a hook off a wall and shakes the camera at intervals while the
 * contact lasts. LateUpdate reads the hit flag, direction and hook position from FishingLogic,
 * lets FreeingSide choose the arrow, scales that one and settles the other. An arrow being held
 * keeps whatever scale it has.
 */
#include "economy/WallHoldCue.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HoldButton.h"
#include "fishing/FishingLogic.h"
#include "ui/DisplaySettings.h"

namespace {

// A sideways part between -0.05 and 0.05 counts as straight down, and the hook's position decides
// instead.
constexpr float HeadingTolerance = 0.05f;

bool Pressed(const engine::Node* arrow) {
    const auto* button = arrow ? arrow->GetComponent<engine::HoldButton>() : nullptr;
    return button && button->IsHeld();
}

}  // namespace

// Gives 1 for the right arrow and -1 for the left. A downX of -0.3 gives 1; a downX of 0.02 with
// hookX 2 gives -1, and so does hookX 0.
int WallHoldCue::FreeingSide(float downX, float hookX) {
    // Steering right turns the sinking direction to the right, away from a wall on the left.
    if (downX < -HeadingTolerance) return 1;
    if (downX > HeadingTolerance) return -1;
    return hookX < 0 ? 1 : -1;  // straight down onto a rock: towards the open middle
}

void WallHoldCue::Settle(engine::Node* arrow) {
    if (arrow && !Pressed(arrow)) arrow->SetLocalScale({1, 1, 1});
}

// LateUpdate no longer runs to end a pulse, so an arrow caught halfway is put back here.
void WallHoldCue::OnDisable() {
    Settle(leftArrow.Get());
    Settle(rightArrow.Get());
}

void WallHoldCue::LateUpdate() {
    const FishingLogic* logic = FishingLogic::Instance;
    const Hook* hook = logic ? logic->hook.Get() : nullptr;
    engine::Node* left = leftArrow.Get();
    engine::Node* right = rightArrow.Get();
    if (!logic || !hook || !logic->isHitWall) {
        // Zero makes the next contact shake on its first frame instead of after a full interval.
        untilShake = 0;
        Settle(left);
        Settle(right);
        return;
    }
    const float dt = engine::Time::UnscaledDeltaTime();
    clock += dt;
    const int side = FreeingSide(logic->moveDirection.x, logic->hookPos.x);
    engine::Node* pulse = side < 0 ? left : right;
    Settle(side < 0 ? right : left);
    if (pulse && !Pressed(pulse)) {
        // The bracket runs from 0 to 1, so the scale stays between 1 and 1 + PulseAmount; at 10
        // radians a second a pulse takes about 0.63 s.
        const float s = 1 + PulseAmount * (0.5f + 0.5f * std::sin(clock * 10));
        pulse->SetLocalScale({s, s, 1});
    }
    untilShake -= dt;
    if (untilShake > 0) return;
    // Restarted before the calm motion test, so the interval keeps running even when the shake is
    // left out.
    untilShake = ShakeEvery;
    if (DisplaySettings::Single().CalmMotion()) return;  // the pulse alone tells of the wall
    if (engine::Camera* camera = logic->cameraWord.Get())
        engine::Tweens::ShakePosition(
            camera->GetNode(), {.duration = 0.15f, .strength = 0.08f, .vibrato = 6, .randomness = 30, .fadeOut = true});
}
