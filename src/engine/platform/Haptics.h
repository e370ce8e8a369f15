#pragma once
// Rumble on the first rumble device (a game pad). Desktops usually have none. Main thread only.
#include <cstdint>
#include <string>

namespace engine {

class Haptics {
public:
    enum class Result { Played, NoDevice, Failed };

    /// A rumble at `strength` (0 to 1) for `milliseconds`. The device stays open afterwards:
    /// closing it at once would cut the rumble short. On Failed, `error` says why.
    static Result Rumble(float strength, std::uint32_t milliseconds, std::string& error);
};

}  // namespace engine
