/*
 * Keeps started coroutines in a list and resumes each when the wait recorded in its promise is
 * over. Start runs a routine to its first suspension; ResumeFrame then serves frame, timed and
 * condition waits, and ResumeEndOfFrame the remaining kind. A routine may start others while it
 * runs, so ended entries first lose only their handle, and Compact erases them once no resume is
 * in progress.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries)
        if (e.handle) e.handle.destroy();
}

RoutineId RoutineScheduler::Start(Component* owner, std::shared_ptr<LifeCell<Component>> life, Routine routine,
                                  long long frame) {
    // From here the scheduler must destroy the coroutine; the emptied routine no longer does.
    auto handle = routine.Release();
    if (!handle) return 0;
    const RoutineId id = nextId++;
    entries.push_back({id, owner, std::move(life), handle, frame});
    const std::size_t index = entries.size() - 1;
    Resume(index);
    // Read before Compact, which may erase this entry or shift its index.
    const bool finished = !entries[index].handle;
    Compact();
    return finished ? 0 : id;
}

void RoutineScheduler::Kill(Entry& e) {
    if (!e.handle) return;
    if (e.id == running) {
        e.stopRequested = true;
        return;
    }
    e.handle.destroy();
    e.handle = {};
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries)
        if (e.id == id) Kill(e);
    Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto& e : entries)
        if (e.owner == owner) Kill(e);
    Compact();
}

void RoutineScheduler::Resume(std::size_t index) {
    ++depth;
    auto handle = entries[index].handle;
    // Saved and restored because a routine that starts another nests a second Resume inside this
    // one.
    const RoutineId outer = std::exchange(running, entries[index].id);
    handle.resume();
    running = outer;
    // The vector may have grown (a routine starting another); look the entry up again.
    auto& e = entries[index];
    if (e.handle && (e.handle.done() || e.stopRequested)) {
        e.handle.destroy();
        e.handle = {};
    }
    --depth;
}

void RoutineScheduler::ResumeFrame() {
    const double scaled = Time::TimeSinceStart();
    const double unscaled = Time::UnscaledTime();
    const long long frame = Time::FrameCount();
    const std::size_t count = entries.size();  // routines started now wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        if (!e.handle) continue;
        if (!e.life->target) {  // owner destroyed: end quietly
            e.handle.destroy();
            e.handle = {};
            continue;
        }
        // It already ran to its first wait in this frame. A start frame of -1 matches no frame
        // count, so such a routine is eligible at once.
        if (e.startedFrame == frame) continue;
        auto& p = e.handle.promise();
        bool ready = false;
        switch (p.wait) {
            case WaitKind::None:
            case WaitKind::Frame: ready = true; break;
            // The small slack absorbs rounding in the summed clock: a wait until 10.5 also ends at
            // 10.4999999995.
            case WaitKind::Scaled: ready = scaled >= p.until - 1e-9; break;
            case WaitKind::Unscaled: ready = unscaled >= p.until - 1e-9; break;
            case WaitKind::Until: ready = !p.condition || p.condition(); break;
            case WaitKind::EndOfFrame: break;
        }
        if (ready) {
            // Cleared before resuming, since the next co_await writes its own wait here and
            // clearing afterwards would wipe it.
            p.wait = WaitKind::None;
            Resume(i);
        }
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries[i];
        // Entries of destroyed owners are only skipped here; ResumeFrame frees them.
        if (!e.handle || !e.life->target) continue;
        auto& p = e.handle.promise();
        if (p.wait != WaitKind::EndOfFrame) continue;
        p.wait = WaitKind::None;
        Resume(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing now would shift the index by which an outer Resume finds its entry again.
    if (depth > 0) return;
    std::erase_if(entries, [](const Entry& e) { return !e.handle; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return bool(e.handle); }));
}

}  // namespace engine
