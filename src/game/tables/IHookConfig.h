#pragma once
// One row of the HookConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/IShopViewData.h"

class IHookConfig : public IShopViewData {
public:
    int level = 0;   ///< level, the key; levels run 1, 2, 3... without gaps
    int id = 0;      ///< appearance tier and hook template; tier k holds levels 5k-4 to 5k
    int damage = 0;  ///< hit points taken from a fish or debris per touch
    int price = 0;   ///< money for the next level
    /// Rows of the table this record was read with (the maximum level); set by the parser.
    int maxLevel = 0;

    int Id() const override { return id; }
    /// The localised text of "hook_" + id.
    std::string Name() const override;
    int Price() const override { return price; }
    /// The localised "hookDesc", a line break, then `damage`.
    std::string AttDesc() const override;
    /// "Image/hook/yugou_{id}".
    std::string Icon() const override;
    int Level() const override { return level; }
    /// The step of the level within its tier, 1 to 5.
    int Progress() const override;
    bool IsMaxLevel() const override { return level >= maxLevel; }
};
