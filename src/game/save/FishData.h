#pragma once
// One fish in the bag (value 0) or one piece of meat (value = preparation quality).
#include <optional>
#include <string>

#include "engine/platform/Json.h"

class FishData {
public:
    int id = 0;     ///< species id (FishConfig)
    int value = 0;  ///< 0 in the bag; the quality of meat, which it takes off a customer's hunger
    int h = 0;      ///< not used by the game; kept as loaded

    /// {"id":…,"value":…,"h":…} in that order.
    engine::Json ToJson() const;
    /// Missing keys keep the new-entry value, unknown keys are ignored; nullopt (with `error`)
    /// for a value that is not an object or a field that is not a 32-bit integer.
    static std::optional<FishData> FromJson(const engine::Json& json, std::string& error);
};
