#pragma once
// What the shop's item card shows of one equipment level record.
#include <string>

class IShopViewData {
public:
    virtual ~IShopViewData() = default;

    /// The tier; several levels share one id.
    virtual int Id() const = 0;
    /// Localised name.
    virtual std::string Name() const = 0;
    /// Money needed to buy the next level.
    virtual int Price() const = 0;
    /// Localised attribute description and its value, on two lines.
    virtual std::string AttDesc() const = 0;
    /// Resource key of the item's picture ("Image/knife/dao_2"); the card loads it through
    /// the resource cache.
    virtual std::string Icon() const = 0;
    /// The level this record describes.
    virtual int Level() const = 0;
    /// Pips to fill within the tier, 1 to 5; -1 hides the progress bar.
    virtual int Progress() const = 0;
    /// True when no further level can be bought.
    virtual bool IsMaxLevel() const = 0;
};
