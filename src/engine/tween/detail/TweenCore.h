#pragma once
// Engine internal: the state every tween and sequence shares, and its clock. Game code uses
// engine/tween/Tween.h.
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"

namespace engine::detail {

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings (Tween.h documents them).
    TweenTarget target;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    bool unscaled = false;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    bool nested = false;  // owned by a sequence, which drives it instead of the manager

    /// Seconds of one loop.
    virtual double CycleDuration() const = 0;
    /// Seconds of all loops; infinite when looping forever.
    double TotalDuration() const;
    virtual bool IsSequence() const { return false; }

    /// Standalone clock: `dt` more seconds (delay included); completes at the end.
    void Advance(double dt);
    /// Shows the state `t` seconds after the start (delay excluded), 0 <= t < total.
    void Goto(double t);
    /// Shows the end state (last loop, full progress).
    void GotoEnd();
    /// Marks it done and runs OnComplete once.
    void Finish();
    /// False when it was already done or completing.
    bool Kill(bool complete);

    bool Begun() const { return begun; }
    bool Done() const { return done; }

    /// Seconds within which two times count as equal (frame times are floats).
    static constexpr double Epsilon = 1e-6;

protected:
    /// Reads start values; called once, on the first step after the delay.
    virtual void Begin() {}
    /// Applies the state at `local` seconds into a loop of `cycle` seconds; `backward` for the
    /// odd loops of a yoyo.
    virtual void Render(double local, double cycle, bool backward) = 0;
    /// Eased progress of a loop position.
    float Progress(double local, double cycle, bool backward) const;

private:
    /// Ends the tween quietly when its target is gone; true while it may go on.
    bool CheckAlive();
    void Place(int loopIndex, double local);

    double clock = 0;
    bool begun = false;
    bool done = false;
    bool completing = false;
    int loopIndex = 0;
};

}  // namespace engine::detail
