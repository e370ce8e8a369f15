#pragma once
// One row of the RodConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/EquipmentLevel.h"

class IRodConfig : public EquipmentLevel {
public:
    int time = 0;        ///< seconds shown as the cast's countdown (it ends nothing)
    float speed = 0.0f;  ///< sinking speed in world units per second, before the cast's 0.8 factor
    int length = 0;      ///< line length in metres: the cast ends when this much is paid out

    /// The localised text of "rod_" + id.
    std::string Name() const override;
    /// The localised "rodDesc", a line break, then `length`.
    std::string AttDesc() const override;
    /// "Image/rod/yugan_{id}".
    std::string Icon() const override;
    /// The step of the level within its tier, 1 to 5.
    int Progress() const override;
};
