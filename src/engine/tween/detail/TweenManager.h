#pragma once
// Engine internal: runs the standalone tweens of one world in its tween phase. The World owns
// it (`World::Tweens()`) and drops it after its scenes, so a world's tweens never outlive it and
// the next world starts empty.
#include <memory>
#include <vector>

#include "engine/tween/TweenTarget.h"
#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class TweenManager {
public:
    /// The manager of the current world; nullptr without a world.
    static TweenManager* Current();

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
