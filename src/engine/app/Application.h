#pragma once
// Runs frames of the world: on real time in a window, or headless on a fixed frame time as fast
// as the CPU allows. Presentation modules plug in through World hooks.
#include <functional>
#include <optional>

namespace engine {

struct AppSettings {
    bool headless = false;
    /// Seconds per frame in headless mode.
    float fixedDt = 1.0f / 60.0f;
    /// Longest frame time fed to the game on real time (after a stall, e.g. a dragged window).
    float maxDt = 0.1f;
};

class Application {
public:
    explicit Application(AppSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application* Current();
    const AppSettings& Settings() const { return settings; }
    bool Headless() const { return settings.headless; }
    /// Seconds per headless frame from the next frame on (a replay follows the recorded times).
    void SetFixedDt(float seconds) { settings.fixedDt = seconds; }

    /// Runs until Quit; returns the exit code.
    int Run();
    /// One frame: real time in a window (pacing to the target frame rate), fixed in headless.
    void RunFrame();
    /// Ends Run after the current frame.
    void Quit(int code = 0);
    bool QuitRequested() const { return exitCode.has_value(); }
    /// The code given to Quit; 0 before it.
    int ExitCode() const { return exitCode.value_or(0); }

private:
    AppSettings settings;
    std::optional<int> exitCode;
    double lastFrameStart = -1;
};

}  // namespace engine
