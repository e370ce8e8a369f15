/*
 * Runs the count and the label's pop as one tween sequence over a number the caller owns, so a new
 * call can cut in and go on from the value reached.
 */
#include "economy/CounterAnimation.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"

namespace CounterAnimation {

void Play(engine::Component& owner, engine::Text& label, int& shown, int target, std::function<void(int)> write) {
    const engine::TweenTarget self = RefTo(owner);
    engine::Tweens::Kill(self);
    engine::Node& node = label.GetNode();
    engine::Tweens::Kill(node);
    node.SetLocalScale({StartScale, StartScale, 1});
    // The callbacks use this address after Play returns, so the int must not move meanwhile.
    int* number = &shown;
    // Counting from -1 to 5, step -1 is stored but written as max(-1, min(5, 0)) = 0; a target of
    // -3 still shows negative steps.
    engine::Tweens::Sequence(self)
        .Append(engine::Tweens::ToInt([number] { return *number; },
                                      [number, write, target](int step) {
                                          *number = step;
                                          // The first count starts below zero; it never shows "-1".
                                          write(std::max(step, std::min(target, 0)));
                                      },
                                      target, Seconds, self))
        .Join(engine::Tweens::Scale(node, {1, 1, 1}, Seconds).SetEase(engine::Ease::OutBack))
        .OnComplete([number, write, target] {
            *number = target;
            write(target);
        })
        .SetUpdate(true);
}

}  // namespace CounterAnimation
