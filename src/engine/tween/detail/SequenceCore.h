#pragma once
// Engine internal: the timeline behind TweenSequence. Members are kept ordered by start time
// (ties in the order they were added), which is the order they are stepped in a frame.
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenCore.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    /// Adds `member` at `atTime` seconds (plus the member's own delay). Refuses, with a log
    /// line naming the reason, members that cannot join.
    bool Add(const std::shared_ptr<TweenCore>& member, double atTime);
    /// Extends the end by `seconds`.
    void AddInterval(double seconds);
    /// Where the last added thing starts (what Join joins).
    double LastStart() const { return lastStart; }
    double End() const { return length; }

    double CycleDuration() const override { return length; }
    bool IsSequence() const override { return true; }

protected:
    void Render(double local, double cycle, bool backward) override;

private:
    struct Member {
        std::shared_ptr<TweenCore> tween;
        double start = 0;
        bool ended = false;
    };
    std::vector<Member> members;
    double length = 0;
    double lastStart = 0;
};

}  // namespace engine::detail
