#pragma once
// A pad made of software and plugged into SDL like a real one: the headless driver and the tests
// press its buttons and push its sticks, and SDL sends the very controller events a real pad
// sends, through the same queue. Needs the game controller subsystem (Gamepads::Start). One
// virtual pad at a time. Main thread only.
#include <string>
#include <string_view>

namespace engine {

class VirtualPad {
public:
    /// Plugs the pad in. `mapped` false plugs a plain joystick SDL has no controller mapping for.
    static bool Plug(bool mapped, std::string& error);
    static bool Unplug(std::string& error);
    static bool Plugged();
    /// A button by SDL's controller name ("a", "dpleft"); only on a mapped pad.
    static bool Press(std::string_view button, bool down, std::string& error);
    /// An axis by SDL's controller name ("leftx", "righttrigger") to -1..1.
    static bool Push(std::string_view axis, float value, std::string& error);
};

}  // namespace engine
