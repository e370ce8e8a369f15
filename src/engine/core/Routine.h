#pragma once
// Routines: C++20 coroutines that pause for game time, real time, a frame or the end of a frame.
//
//   Routine Blink(Node& n) {
//       for (;;) { n.SetActive(!n.ActiveSelf()); co_await WaitForSeconds{0.4f}; }
//   }
//   component.StartCoroutine(Blink(node));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

using RoutineId = std::uint64_t;

/// Scaled seconds (stops while the time scale is 0).
struct WaitForSeconds {
    float seconds;
};
/// Unscaled seconds.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Resume after this frame has been drawn.
struct WaitForEndOfFrame {};
/// Resume in the next frame's routine phase.
struct NextFrame {};
/// Resume in the first routine phase in which `condition` holds.
struct WaitUntil {
    std::function<bool()> condition;
};

enum class WaitKind { None, Frame, Scaled, Unscaled, EndOfFrame, Until };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;  // clock value at which a timed wait ends
        std::function<bool()> condition;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(std::exchange(o.handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle = std::exchange(o.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

}  // namespace engine
