#pragma once
// One row of the HookConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/EquipmentLevel.h"

class IHookConfig : public EquipmentLevel {
public:
    // `id` also names the hook template.
    int damage = 0;  ///< hit points taken from a fish or debris per touch

    /// The localised text of "hook_" + id.
    std::string Name() const override;
    /// The localised "hookDesc", a line break, then `damage`.
    std::string AttDesc() const override;
    /// "Image/hook/yugou_{id}".
    std::string Icon() const override;
    /// The step of the level within its tier, 1 to 5.
    int Progress() const override;
};
