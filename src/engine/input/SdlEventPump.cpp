/*
 * Drains SDL's queue and turns each event into a queued call on Input, after the gamepads have had
 * first look at it. The left mouse button and the fingers become pointer events, while the other
 * buttons, the wheel and the keys have queues calls of their own. A map kept between frames ties
 * each SDL finger to its small id from touch to lift.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// SDL reports fingers in 0..1 of the window they touch.
Vec2 FingerPixels(const SDL_TouchFingerEvent& f) {
    int w = 0, h = 0;
    SDL_Window* window = SDL_GetWindowFromID(f.windowID);
    // Without a window for the event's id, the one under the mouse stands in; with neither, the
    // size stays 0 by 0 and the point becomes (0, 0).
    if (!window) window = SDL_GetMouseFocus();
    if (window) SDL_GetWindowSize(window, &w, &h);
    return {f.x * static_cast<float>(w), f.y * static_cast<float>(h)};
}

Vec2 MousePixels(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

void SdlEventPump::Poll() {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(e);
}

int SdlEventPump::FingerFor(std::int64_t sdlFinger) {
    if (auto it = fingers.find(sdlFinger); it != fingers.end()) return it->second;
    auto taken = [this](int id) {
        for (auto& [sdl, small] : fingers)
            if (small == id) return true;
        return false;
    };
    // Takes the lowest free id: with 0 and 2 taken the loop stops at 1, so ids are reused after a
    // lift.
    int id = 0;
    while (taken(id)) ++id;
    fingers[sdlFinger] = id;
    return id;
}

void SdlEventPump::Translate(const SDL_Event& e) {
    if (pads.Translate(e)) return;
    switch (e.type) {
        case SDL_QUIT:
            if (auto* app = Application::Current()) app->Quit(0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as touches
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::QueuePointer(down ? PointerAction::Down : PointerAction::Up, MousePointerId,
                                    MousePixels(e.button.x, e.button.y));
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                Input::QueueMouseButton(1, down);
            } else if (e.button.button == SDL_BUTTON_MIDDLE) {
                Input::QueueMouseButton(2, down);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            // Mouse motion that SDL makes up from touches is dropped, or one finger would move two
            // pointers.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::QueuePointer(PointerAction::Move, MousePointerId, MousePixels(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            float y = e.wheel.preciseY;
            // SDL negates the values of a flipped wheel; this turns them back.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
            Input::QueueWheel(y);
            break;
        }
        case SDL_FINGERDOWN:
            Input::QueuePointer(PointerAction::Down, FingerFor(e.tfinger.fingerId), FingerPixels(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            // Looked up before indexing, because operator[] would add an unknown finger with id 0,
            // which another finger may hold.
            if (fingers.count(e.tfinger.fingerId))
                Input::QueuePointer(PointerAction::Move, fingers[e.tfinger.fingerId], FingerPixels(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (auto it = fingers.find(e.tfinger.fingerId); it != fingers.end()) {
                // Queued before the erase, which frees the id and invalidates the iterator.
                Input::QueuePointer(PointerAction::Up, it->second, FingerPixels(e.tfinger));
                fingers.erase(it);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; only the first press and the release count.
            if (e.key.repeat) break;
            Input::QueueKeyCode(static_cast<int>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

}  // namespace engine
