/*
 * Keeps members sorted by start time and, on each step, turns the sequence's eased time into a
 * position and steps the members that position has reached. Building comes first: Add and
 * AddInterval refuse once the sequence has begun or is done. The nested flag set on joining keeps
 * a tween from being added twice.
 */
#include "engine/tween/detail/SequenceCore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::detail {

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& member, double atTime) {
    const char* refusal = nullptr;
    if (!member)
        refusal = "the tween has already ended";
    else if (member.get() == this)
        refusal = "a sequence cannot contain itself";
    else if (Begun() || Done())
        refusal = "the sequence has already started";
    else if (member->nested)
        refusal = "the tween is already in a sequence";
    else if (member->Begun() || member->Done())
        refusal = "the tween has already started";
    else if (member->loops < 0)
        refusal = "the tween loops forever";
    if (refusal) {
        Log::Error("tween sequence: member refused, {}", refusal);
        return false;
    }
    // Negative and NaN times become 0.
    if (!(atTime > 0)) atTime = 0;
    member->nested = true;
    // A tween with a delay of 0.5 and a total duration of 1, added at 2, starts at 2.5 and makes
    // the sequence at least 3.5 long.
    const double start = atTime + member->delay;
    const auto at =
        std::upper_bound(members.begin(), members.end(), start, [](double s, const Member& m) { return s < m.start; });
    members.insert(at, Member{member, start});
    length = std::max(length, start + member->TotalDuration());
    // Leaves out the member's delay, so a Join after that tween is placed at 2, not 2.5.
    lastStart = atTime;
    return true;
}

void SequenceCore::AddInterval(double seconds) {
    if (Begun() || Done()) {
        Log::Error("tween sequence: interval refused, the sequence has already started");
        return;
    }
    // A Join after an interval starts together with the gap, not after it.
    lastStart = length;
    if (seconds > 0) length += seconds;
}

void SequenceCore::Render(double local, double cycle, bool /*backward: sequences do not loop*/) {
    double position = cycle;
    // The clamp keeps an overshooting ease inside the timeline; at the end the ease is bypassed
    // and position is exactly cycle.
    if (local < cycle) position = std::clamp(cycle * static_cast<double>(Progress(local, cycle, false)), 0.0, cycle);
    // Index loop: the member list is fixed once the sequence runs, callbacks cannot change it.
    for (auto& m : members) {
        if (Done() || !target.Alive()) return;  // killed or its target destroyed by a callback
        // An ended member is not replayed, even if the ease moves position back before its end.
        if (m.ended) continue;
        TweenCore& t = *m.tween;
        // A member that was ended by other means is dropped without GotoEnd or Finish.
        if (t.Done()) {
            m.ended = true;
            continue;
        }
        if (position < m.start - Epsilon) continue;
        const double into = position - m.start;
        if (into >= t.TotalDuration() - Epsilon) {
            m.ended = true;
            t.GotoEnd();
            t.Finish();
        } else {
            // The Epsilon tolerance can admit a member slightly before its start, where into is
            // negative.
            t.Goto(into < 0 ? 0 : into);
        }
    }
}

}  // namespace engine::detail
