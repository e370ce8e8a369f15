#pragma once
// What the four equipment tables (knife, rod, hook, hook material) share: a row per level, a
// tier id, the price of the next level, and the table's size for the last level.
#include "tables/IShopViewData.h"

class EquipmentLevel : public IShopViewData {
public:
    int level = 0;  ///< level, the key; levels run 1, 2, 3... without gaps
    int id = 0;     ///< tier; tier k holds levels 5k-4 to 5k (materials: the material itself)
    int price = 0;  ///< money for the next level
    /// Rows of the table this record was read with (the maximum level); set by the parser.
    int maxLevel = 0;

    int Id() const override { return id; }
    int Price() const override { return price; }
    int Level() const override { return level; }
    bool IsMaxLevel() const override { return level >= maxLevel; }
};
