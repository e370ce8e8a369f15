#pragma once
// One row of the HookMatConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/EquipmentLevel.h"

class IHookMatConfig : public EquipmentLevel {
public:
    // `id` is the material: its name and picture.
    int maxFishCount = 0;  ///< catches (fish and debris) one cast can carry

    /// The localised text of "hookMat_" + id.
    std::string Name() const override;
    /// The localised "hookMatDesc", a line break, then `maxFishCount`.
    std::string AttDesc() const override;
    /// "Image/hookMat/cailiao_{id}".
    std::string Icon() const override;
    /// Materials have no tiers: always -1.
    int Progress() const override;
};
