#pragma once
// A catch that reads as one: the creature's picture snaps from where it was struck to the
// hook and hangs there by the mouth for the rest of the cast, swinging under the hook (harder
// on the way up). It is a copy of the picture on the hook's node and goes with the hook; the
// creature itself keeps its own capture. Pure display: no random draw, no physics.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NodeRef.h"

class FishBase;
class Hook;

class DanglingCatch : public engine::Component {
public:
    /// Seconds from the strike to the hook.
    static constexpr float SnapSeconds = 0.18f;
    /// Swing in degrees either side of hanging straight down, while sinking and while reeled in.
    static constexpr float SinkSwing = 8;
    static constexpr float ReelSwing = 24;
    /// Size of the hanging picture against the creature's: a shark must not hide the hook.
    static constexpr float MaxScale = 0.9f;

    /// The hanging picture (a child of this pivot).
    engine::NodeRef picture;
    /// Catches hung before this one on the same hook; each hangs beside the others.
    int slot = 0;
    /// Width of the hanging picture in the hook's units.
    float width = 0;

    /// Hangs a copy of `fish`'s picture under `hook`, starting where the creature is.
    static DanglingCatch* Hang(Hook& hook, const FishBase& fish);
    /// The catches hanging under `hook`.
    static int Count(const Hook& hook);

    void LateUpdate() override;

private:
    /// Where `added` hangs across the hook point, clear of the catches already there.
    static float SideOffset(const Hook& hook, const DanglingCatch& added);

    engine::Vec3 from{};
    float hang = 1;
    float age = 0;
};
