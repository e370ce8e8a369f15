#pragma once
// One row of the KnifeConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/EquipmentLevel.h"

class IKnifeConfig : public EquipmentLevel {
public:
    int speed = 0;   ///< stroke speed in pixels per second above which a hit may break a piece
    int damage = 0;  ///< strength of one hit on a scale, spine or barnacle

    /// The localised text of "knife_" + id.
    std::string Name() const override;
    /// The localised "knifeDesc", a line break, then `damage`.
    std::string AttDesc() const override;
    /// "Image/knife/dao_{id}".
    std::string Icon() const override;
    /// The step of the level within its tier, 1 to 5.
    int Progress() const override;
};
