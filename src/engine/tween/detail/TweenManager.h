#pragma once
// Engine internal: runs the standalone tweens of the current world in its tween phase.
//
// World lifetime: the manager is made on first use and hooks itself into World::Get(). The
// hook's closure holds a token whose destructor deletes the manager, and the world destroys its
// hooks with itself, so a world's tweens never outlive it and the next world starts empty.
#include <memory>
#include <vector>

#include "engine/tween/TweenTarget.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class TweenManager {
public:
    /// The manager of the current world, made and hooked on first use; nullptr without a world.
    static TweenManager* Current();
    /// The manager if one exists (never makes one).
    static TweenManager* Existing();

    /// Starts running `tween` from the next tween phase (this frame's, if it has not run yet).
    void Add(std::shared_ptr<TweenCore> tween);
    int Kill(const TweenTarget& target, bool complete);
    int ActiveCount() const;
    /// One tween phase: every tween advances by the frame time of its clock.
    void Update();

private:
    std::vector<std::shared_ptr<TweenCore>> running;
    std::vector<std::shared_ptr<TweenCore>> pending;  // added since the last phase began
};

}  // namespace engine::detail
