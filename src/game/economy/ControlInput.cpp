/*
 * Each query reads the engine's input state afresh and keeps nothing between calls. Keys have both
 * a held and a pressed query, but a pad direction has only PadHeld, so a caller that needs its
 * press must compare with the answer of the frame before.
 */
#include "economy/ControlInput.h"

#include <initializer_list>

#include "engine/input/Input.h"

namespace ControlInput {
namespace {

bool AnyKeyDown(std::initializer_list<const char*> keys) {
    for (const char* key : keys)
        if (engine::Input::GetKeyDown(key)) return true;
    return false;
}

// Zero counts as right. Both arrays need two entries, since the callers read keys[0] and keys[1].
const char* const* KeysOf(int direction) {
    static const char* const left[] = {"Left", "A"};
    static const char* const right[] = {"Right", "D"};
    return direction < 0 ? left : right;
}

}  // namespace

bool ConfirmPressed() {
    return AnyKeyDown({"Space", "Return", "Keypad Enter"}) || engine::Input::GetPadButtonDown("a");
}

bool ClosePressed() { return engine::Input::GetKeyDown("Escape") || engine::Input::GetPadButtonDown("b"); }

bool KeyHeld(int direction) {
    const char* const* keys = KeysOf(direction);
    return engine::Input::GetKey(keys[0]) || engine::Input::GetKey(keys[1]);
}

bool KeyPressed(int direction) {
    const char* const* keys = KeysOf(direction);
    return engine::Input::GetKeyDown(keys[0]) || engine::Input::GetKeyDown(keys[1]);
}

bool PadHeld(int direction) {
    const float x = engine::Input::GetPadAxis("leftx");
    // A lean of exactly 0.5 already counts; -0.3 is neither side.
    return engine::Input::GetPadButton(direction < 0 ? "dpleft" : "dpright") ||
           (direction < 0 ? x <= -StickThreshold : x >= StickThreshold);
}

}  // namespace ControlInput
