#pragma once
// Owns running routines and resumes them in their frame phases.
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Runs the routine to its first wait; returns 0 if it finished at once. `frame` is the
    /// frame in progress (-1 between frames): the routine resumes from the frame after it.
    RoutineId Start(Component* owner, std::shared_ptr<LifeCell<Component>> life, Routine routine, long long frame);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    /// Resumes routines whose wait (frame, seconds, condition) is over.
    void ResumeFrame();
    /// Resumes routines waiting for the end of the frame.
    void ResumeEndOfFrame();
    std::size_t Count() const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner;
        std::shared_ptr<LifeCell<Component>> life;
        Routine::Handle handle;
        long long startedFrame;
        bool stopRequested = false;  // stopped from inside itself: destroyed once it suspends
    };
    void Kill(Entry& e);
    void Resume(std::size_t index);
    void Compact();
    std::vector<Entry> entries;
    RoutineId nextId = 1;
    int depth = 0;  // >0 while resuming: erasing is deferred
    RoutineId running = 0;
};

}  // namespace engine
