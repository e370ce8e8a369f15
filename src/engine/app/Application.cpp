/*
 * Feeds World::Step one time step per frame. Run repeats RunFrame until an exit code exists;
 * headless frames use the fixed step, the others the measured time since the previous frame
 * started. Constructing an instance makes it the one Current returns.
 */
#include "engine/app/Application.h"

#include <chrono>
#include <thread>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

Application* current = nullptr;

double Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(AppSettings s) : settings(s) { current = this; }

Application::~Application() {
    // A later instance may have taken over, and it must stay current.
    if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::Quit(int code) {
    // The first code wins; later calls leave it unchanged.
    if (!exitCode) exitCode = code;
}

void Application::RunFrame() {
    float dt = settings.fixedDt;
    if (settings.headless) {
        WallClock::Advance(dt);  // the game's calendar moves with simulated time
    } else {
        const double frameTime = 1.0 / Time::TargetFrameRate();
        double start = Now();
        if (lastFrameStart >= 0) {
            // At a target of 50 frames per second, a start 5 ms after the last one leaves 15 ms to
            // sleep.
            const double wait = lastFrameStart + frameTime - start;
            if (wait > 0) {
                std::this_thread::sleep_for(std::chrono::duration<double>(wait));
                start = Now();
            }
            dt = static_cast<float>(start - lastFrameStart);
            if (dt > settings.maxDt) dt = settings.maxDt;
        } else {
            dt = static_cast<float>(frameTime);
        }
        lastFrameStart = start;
    }
    World::Get().Step(dt);
}

int Application::Run() {
    while (!exitCode) RunFrame();
    return *exitCode;
}

}  // namespace engine
