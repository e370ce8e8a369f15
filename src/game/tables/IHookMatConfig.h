#pragma once
// One row of the HookMatConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/IShopViewData.h"

class IHookMatConfig : public IShopViewData {
public:
    int level = 0;         ///< level, the key; levels run 1, 2, 3... without gaps
    int id = 0;            ///< material: name and picture
    int maxFishCount = 0;  ///< catches (fish and debris) one cast can carry
    int price = 0;         ///< money for the next level
    /// Rows of the table this record was read with (the maximum level); set by the parser.
    int maxLevel = 0;

    int Id() const override { return id; }
    /// The localised text of "hookMat_" + id.
    std::string Name() const override;
    int Price() const override { return price; }
    /// The localised "hookMatDesc", a line break, then `maxFishCount`.
    std::string AttDesc() const override;
    /// "Image/hookMat/cailiao_{id}".
    std::string Icon() const override;
    int Level() const override { return level; }
    /// Materials have no tiers: always -1.
    int Progress() const override;
    bool IsMaxLevel() const override { return level >= maxLevel; }
};
