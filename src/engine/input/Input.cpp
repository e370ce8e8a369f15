/*
 * Holds the input state of the current frame and answers the game's questions from it. The Queue
 * functions append events to one list, and these stay invisible to the getters until ApplyQueued
 * clears the edges of the last frame and passes each waiting event to Apply. Apply hands pointer
 * and pad events to helpers that decide whether the event fits the current state, and presses and
 * releases are recorded as edges beside the held state. All of it sits in the single State that S
 * returns.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr int ButtonCount = 3;

using Queued = QueuedInput;

// The held members last across frames, while the pressed, released, down and up ones are edges
// that live from one ApplyQueued to the next.
struct State {
    std::vector<Queued> queue;
    std::function<void(const QueuedInput&)> observer;
    bool held[ButtonCount] = {};
    bool pressed[ButtonCount] = {};
    bool released[ButtonCount] = {};
    bool mouseHeldByPointer = false;  // left button held by the real mouse, not a finger
    Vec2 mousePosition;
    float wheel = 0;
    std::vector<Touch> touches;
    int mouseFinger = -1;  // the finger standing in for the left button, or -1
    std::set<int> keysHeld, keysDown, keysUp;
    std::vector<PointerEvent> events;
    std::set<int> pads;
    std::set<std::pair<int, int>> padHeld;         // (device, button)
    std::set<int> padDown, padUp;                  // buttons
    std::map<std::pair<int, int>, float> padAxes;  // (device, axis) -> value
};

State& S() {
    static State state;
    return state;
}

// SDL wants a null-terminated string, which a string_view does not promise, hence the copy. An
// unknown name gives SDLK_UNKNOWN, which is 0.
int KeyCodeOf(std::string_view name) { return static_cast<int>(SDL_GetKeyFromName(std::string(name).c_str())); }

// The result points into the touches vector, so it is good only until a touch is added or removed.
// Ended touches are found too; a caller that needs a live one has to check the phase.
Touch* FindTouch(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void PressLeft(Vec2 p) {
    auto& s = S();
    s.mousePosition = p;
    s.held[0] = true;
    s.pressed[0] = true;
}

void ReleaseLeft(Vec2 p) {
    auto& s = S();
    s.mousePosition = p;
    s.held[0] = false;
    s.released[0] = true;
}

// Returns false when the event makes no sense for the pointer's state and is dropped.
bool ApplyMouse(const PointerEvent& e) {
    auto& s = S();
    switch (e.action) {
        case PointerAction::Down:
            if (s.mouseHeldByPointer) return false;
            // The finger stays in touches, but its moves no longer steer the mouse position and
            // its release no longer lets go of the left button.
            if (s.mouseFinger >= 0) s.mouseFinger = -1;  // the real mouse takes the button over
            s.mouseHeldByPointer = true;
            PressLeft(e.position);
            return true;
        case PointerAction::Move: s.mousePosition = e.position; return true;
        case PointerAction::Up:
            // The position is taken even from a release that is then dropped.
            s.mousePosition = e.position;
            if (!s.mouseHeldByPointer) return false;
            s.mouseHeldByPointer = false;
            ReleaseLeft(e.position);
            return true;
    }
    return false;
}

bool ApplyFinger(const PointerEvent& e) {
    auto& s = S();
    Touch* t = FindTouch(e.pointerId);
    const bool live = t && t->phase != TouchPhase::Ended;
    switch (e.action) {
        case PointerAction::Down: {
            if (live) return false;
            // The finger ended earlier in this same batch, so its entry is still listed; reusing
            // it keeps one entry per id.
            if (t) {
                *t = Touch{e.pointerId, e.position, {}, TouchPhase::Began};
            } else {
                s.touches.push_back(Touch{e.pointerId, e.position, {}, TouchPhase::Began});
            }
            if (s.mouseFinger < 0 && !s.held[0]) {
                s.mouseFinger = e.pointerId;
                PressLeft(e.position);
            }
            return true;
        }
        case PointerAction::Move:
            if (!live) return false;
            // Deltas add up over a frame: moves from x 10 to 14 and then to 20 leave a delta of
            // 10, not 6.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame keeps Began, so the game does not miss its start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            if (s.mouseFinger == e.pointerId) s.mousePosition = e.position;
            return true;
        case PointerAction::Up:
            if (!live) return false;
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = TouchPhase::Ended;
            if (s.mouseFinger == e.pointerId) {
                s.mouseFinger = -1;
                ReleaseLeft(e.position);
            }
            return true;
    }
    return false;
}

bool PadHolds(int button) {
    for (const auto& [device, held] : S().padHeld)
        if (held == button) return true;
    return false;
}

// Edges are made for all pads together: if pad 1 holds a button and pad 2 presses it too, there is
// no second down edge, and the up edge waits until the last of them lets go. Events from a pad
// that is not connected are dropped.
void ApplyPadButton(int device, int button, bool down) {
    auto& s = S();
    if (!s.pads.count(device)) return;
    if (down) {
        // Checked before the insert, which would itself make PadHolds true.
        if (!PadHolds(button)) s.padDown.insert(button);
        s.padHeld.insert({device, button});
    } else if (s.padHeld.erase({device, button}) && !PadHolds(button)) {
        s.padUp.insert(button);
    }
}

void ApplyPadDevice(int device, bool connected) {
    auto& s = S();
    if (connected) {
        s.pads.insert(device);
        return;
    }
    // Copied out first because ApplyPadButton erases from padHeld, which would break a loop over
    // that set.
    std::vector<int> held;
    for (const auto& [d, button] : s.padHeld)
        if (d == device) held.push_back(button);
    // Must run while the device is still in pads, since ApplyPadButton ignores any other; going
    // through it produces the up edges.
    for (int button : held) ApplyPadButton(device, button, false);
    std::erase_if(s.padAxes, [device](const auto& entry) { return entry.first.first == device; });
    s.pads.erase(device);
}

void Apply(const Queued& q) {
    auto& s = S();
    switch (q.kind) {
        case Queued::Kind::Pointer: {
            const bool kept = q.pointer.pointerId == MousePointerId ? ApplyMouse(q.pointer) : ApplyFinger(q.pointer);
            if (kept) s.events.push_back(q.pointer);
            break;
        }
        case Queued::Kind::MouseButton:
            // Code 0 is refused because the left button is driven by pointer events.
            if (q.code <= 0 || q.code >= ButtonCount) break;
            if (q.down && !s.held[q.code]) s.pressed[q.code] = true;
            if (!q.down && s.held[q.code]) s.released[q.code] = true;
            s.held[q.code] = q.down;
            break;
        case Queued::Kind::Key:
            if (q.down) {
                // The insert succeeds only when the key was up, so a repeated down event makes no
                // new edge. A down and an up in one batch set both edges and leave the key unheld.
                if (s.keysHeld.insert(q.code).second) s.keysDown.insert(q.code);
            } else if (s.keysHeld.erase(q.code)) {
                s.keysUp.insert(q.code);
            }
            break;
        case Queued::Kind::Wheel: s.wheel += q.wheel; break;
        case Queued::Kind::PadDevice: ApplyPadDevice(q.device, q.down); break;
        case Queued::Kind::PadButton: ApplyPadButton(q.device, q.code, q.down); break;
        case Queued::Kind::PadAxis:
            if (s.pads.count(q.device)) s.padAxes[{q.device, q.code}] = std::clamp(q.wheel, -1.0f, 1.0f);
            break;
    }
}

bool InRange(int button) { return button >= 0 && button < ButtonCount; }

}  // namespace

bool Input::GetMouseButton(int button) { return InRange(button) && S().held[button]; }
bool Input::GetMouseButtonDown(int button) { return InRange(button) && S().pressed[button]; }
bool Input::GetMouseButtonUp(int button) { return InRange(button) && S().released[button]; }
Vec2 Input::MousePosition() { return S().mousePosition; }
float Input::MouseWheel() { return S().wheel; }

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
// An index out of range, including a negative one, which the cast makes huge, causes at to throw
// std::out_of_range.
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<std::size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return S().touches; }

// Looking a name up costs a walk of SDL's name table: not done while no key is in the set.
bool Input::GetKey(std::string_view name) { return !S().keysHeld.empty() && S().keysHeld.count(KeyCodeOf(name)) > 0; }
bool Input::GetKeyDown(std::string_view name) {
    return !S().keysDown.empty() && S().keysDown.count(KeyCodeOf(name)) > 0;
}
bool Input::GetKeyUp(std::string_view name) { return !S().keysUp.empty() && S().keysUp.count(KeyCodeOf(name)) > 0; }

// As with keys, SDL's name table is walked only while some button or axis could answer.
bool Input::GetPadButton(std::string_view name) {
    if (S().padHeld.empty()) return false;
    const int code = PadButtonCode(name);
    return code >= 0 && PadHolds(code);
}
bool Input::GetPadButtonDown(std::string_view name) {
    return !S().padDown.empty() && S().padDown.count(PadButtonCode(name)) > 0;
}
bool Input::GetPadButtonUp(std::string_view name) {
    return !S().padUp.empty() && S().padUp.count(PadButtonCode(name)) > 0;
}

float Input::GetPadAxis(std::string_view name) {
    if (S().padAxes.empty()) return 0;
    const int code = PadAxisCode(name);
    // Magnitudes are compared but the sign is kept: -0.8 on one pad beats 0.5 on another, and -0.8
    // is returned. On a tie the lower device id wins, as the map is ordered by device and the
    // comparison is strict.
    float furthest = 0;
    for (const auto& [key, value] : S().padAxes)
        if (key.second == code && std::abs(value) > std::abs(furthest)) furthest = value;
    return furthest;
}

int Input::PadCount() { return static_cast<int>(S().pads.size()); }

int Input::PadButtonCode(std::string_view name) {
    const auto button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
    return button == SDL_CONTROLLER_BUTTON_INVALID ? -1 : static_cast<int>(button);
}

int Input::PadAxisCode(std::string_view name) {
    const auto axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
    return axis == SDL_CONTROLLER_AXIS_INVALID ? -1 : static_cast<int>(axis);
}

std::string Input::PadButtonName(int code) {
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
    // A std::string must not be built from null, which SDL returns for a code it does not know.
    return name ? name : "";
}

std::string Input::PadAxisName(int code) {
    const char* name = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(code));
    return name ? name : "";
}

const std::vector<PointerEvent>& Input::PointerEvents() { return S().events; }

std::optional<Vec2> Input::PointerPosition(int pointerId) {
    if (pointerId == MousePointerId) return S().mousePosition;
    if (const Touch* t = FindTouch(pointerId)) return t->position;
    return std::nullopt;
}

bool Input::PointerHeld(int pointerId) {
    // Only the real mouse counts here; a finger standing in for the left button makes
    // GetMouseButton(0) true but not this.
    if (pointerId == MousePointerId) return S().mouseHeldByPointer;
    const Touch* t = FindTouch(pointerId);
    return t && t->phase != TouchPhase::Ended;
}

void Input::QueuePointer(PointerAction action, int pointerId, Vec2 pixels) {
    if (pointerId < MousePointerId) return;
    Queued q{Queued::Kind::Pointer};
    q.pointer = PointerEvent{pointerId, action, pixels};
    S().queue.push_back(q);
}

bool Input::QueueKey(std::string_view sdlKeyName, bool down) {
    const int code = KeyCodeOf(sdlKeyName);
    if (code == SDLK_UNKNOWN) return false;
    QueueKeyCode(code, down);
    return true;
}

void Input::QueueKeyCode(int sdlKeycode, bool down) {
    Queued q{Queued::Kind::Key};
    q.code = sdlKeycode;
    q.down = down;
    S().queue.push_back(q);
}

void Input::QueueMouseButton(int button, bool down) {
    Queued q{Queued::Kind::MouseButton};
    q.code = button;
    q.down = down;
    S().queue.push_back(q);
}

void Input::QueueWheel(float notches) {
    Queued q{Queued::Kind::Wheel};
    q.wheel = notches;
    S().queue.push_back(q);
}

void Input::QueuePadDevice(int device, bool connected) {
    S().queue.push_back(Queued{.kind = Queued::Kind::PadDevice, .down = connected, .device = device});
}

void Input::QueuePadButton(int device, int code, bool down) {
    S().queue.push_back(Queued{.kind = Queued::Kind::PadButton, .code = code, .down = down, .device = device});
}

void Input::QueuePadAxis(int device, int code, float value) {
    S().queue.push_back(Queued{.kind = Queued::Kind::PadAxis, .code = code, .wheel = value, .device = device});
}

void Input::ApplyQueued() {
    auto& s = S();
    s.padDown.clear();
    s.padUp.clear();
    std::fill(std::begin(s.pressed), std::end(s.pressed), false);
    std::fill(std::begin(s.released), std::end(s.released), false);
    s.keysDown.clear();
    s.keysUp.clear();
    s.wheel = 0;
    s.events.clear();
    // Has to precede the loop below, which would turn an ended touch into a stationary one that
    // stays listed.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    // Events queued by callbacks of this batch wait for the next frame.
    auto batch = std::move(s.queue);
    // A moved-from vector is valid but its content is unspecified, so it is emptied explicitly.
    s.queue.clear();
    for (const auto& q : batch) {
        // The observer also sees events that Apply then drops, so a recording holds the queue as
        // it was.
        if (s.observer) s.observer(q);
        Apply(q);
    }
}

int Input::KeyCode(std::string_view sdlKeyName) { return KeyCodeOf(sdlKeyName); }

std::string Input::KeyName(int sdlKeycode) { return SDL_GetKeyName(static_cast<SDL_Keycode>(sdlKeycode)); }

void Input::Queue(const QueuedInput& input) { S().queue.push_back(input); }

void Input::SetObserver(std::function<void(const QueuedInput&)> observer) { S().observer = std::move(observer); }

// The observer is part of the state, so it is dropped as well and has to be set again.
void Input::Reset() { S() = State{}; }

}  // namespace engine
