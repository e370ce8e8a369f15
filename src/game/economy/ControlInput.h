#pragma once
// What the keyboard and the gamepad share: which keys and pad buttons count as confirm, close
// and the two directions. The controls that press the screens' buttons ask these, so a pad
// does exactly what the keys do.
//
//   confirm   Space, Return, keypad Enter; pad A
//   close     Escape; pad B
//   left      Left, A; pad d-pad left or left stick pushed left (right likewise with D)
namespace ControlInput {

/// How far a stick must lean before it counts as a direction.
constexpr float StickThreshold = 0.5f;

/// Went down this frame.
bool ConfirmPressed();
bool ClosePressed();
/// -1 left, +1 right: held now by a key or the pad.
bool KeyHeld(int direction);
bool PadHeld(int direction);
/// A direction key went down this frame.
bool KeyPressed(int direction);

}  // namespace ControlInput
