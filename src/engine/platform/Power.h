#pragma once
// The machine's power supply, read on each call.
namespace engine {

enum class PowerState { Unknown, OnBattery, Charging, Charged, NoBattery };

struct PowerInfo {
    PowerState state = PowerState::Unknown;
    /// Battery charge in percent; -1 when unknown or without battery.
    int percent = -1;
};

class Power {
public:
    static PowerInfo Read();
};

}  // namespace engine
