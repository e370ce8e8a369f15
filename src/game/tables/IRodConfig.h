#pragma once
// One row of the RodConfig table: an equipment level as the shop sells it.
#include <string>

#include "tables/IShopViewData.h"

class IRodConfig : public IShopViewData {
public:
    int level = 0;       ///< level, the key; levels run 1, 2, 3... without gaps
    int id = 0;          ///< appearance tier; tier k holds levels 5k-4 to 5k
    int time = 0;        ///< seconds shown as the cast's countdown (it ends nothing)
    float speed = 0.0f;  ///< sinking speed in world units per second, before the cast's 0.8 factor
    int length = 0;      ///< line length in metres: the cast ends when this much is paid out
    int price = 0;       ///< money for the next level
    /// Rows of the table this record was read with (the maximum level); set by the parser.
    int maxLevel = 0;

    int Id() const override { return id; }
    /// The localised text of "rod_" + id.
    std::string Name() const override;
    int Price() const override { return price; }
    /// The localised "rodDesc", a line break, then `length`.
    std::string AttDesc() const override;
    /// "Image/rod/yugan_{id}".
    std::string Icon() const override;
    int Level() const override { return level; }
    /// The step of the level within its tier, 1 to 5.
    int Progress() const override;
    bool IsMaxLevel() const override { return level >= maxLevel; }
};
