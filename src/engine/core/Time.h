#pragma once
// Frame clock. Written by the engine once per frame; read by everything else.

namespace engine {

class Time {
public:
    /// Scaled seconds of the current frame (0 while the time scale is 0).
    static float DeltaTime() { return deltaTime; }
    /// Seconds of the current frame, ignoring the time scale.
    static float UnscaledDeltaTime() { return unscaledDeltaTime; }
    /// Scaled seconds since start.
    static double TimeSinceStart() { return time; }
    /// Unscaled seconds since start ("realtime").
    static double UnscaledTime() { return unscaledTime; }
    static float TimeScale() { return timeScale; }
    static void SetTimeScale(float scale) { timeScale = scale < 0 ? 0 : scale; }
    /// Frames completed since start.
    static long long FrameCount() { return frameCount; }
    static int TargetFrameRate() { return targetFrameRate; }
    static void SetTargetFrameRate(int fps) { targetFrameRate = fps > 0 ? fps : 60; }

    /// Engine only: begins a frame of `unscaledDt` seconds.
    static void BeginFrame(float unscaledDt) {
        unscaledDeltaTime = unscaledDt;
        deltaTime = unscaledDt * timeScale;
        unscaledTime += unscaledDt;
        time += deltaTime;
    }
    static void EndFrame() { ++frameCount; }
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0;
        time = unscaledTime = 0;
        timeScale = 1;
        frameCount = 0;
        targetFrameRate = 60;
    }

private:
    static inline float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    static inline double time = 0, unscaledTime = 0;
    static inline long long frameCount = 0;
    static inline int targetFrameRate = 60;
};

}  // namespace engine
