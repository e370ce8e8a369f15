#pragma once
// One species of the FishConfig table: fish (type 1) and debris (type 3) alike.
#include <string>

class IFishConfig {
public:
    int id = 0;               ///< species id, the key
    int type = 0;             ///< a GameConfig::FishType value; debris goes to the album, never the bag
    std::string name;         ///< localisation key of the name
    int rarity = 0;           ///< grade for the table's editors; nothing reads it
    int star = 0;             ///< album stars added by the first catch
    int hp = 0;               ///< hit points in the water
    int scaleCount = 0;       ///< full value of a scraped fish; quality at or above it is perfect
    int scaleDurability = 0;  ///< durability of each scale tile
    float size = 0.0f;        ///< uniform display scale in the water
    float modelSize = 0.0f;   ///< nothing reads it
    int minDepth = 0;         ///< metres; individuals start at depths minDepth to maxDepth - 1
    int maxDepth = 0;         ///< metres
    int maxCount = 0;         ///< individuals placed in the water when the species appears
    int season = 0;           ///< nothing reads it
    int cash = 0;             ///< money value (paid for hooked debris)
    float appear = 0.0f;      ///< chance in 0..1 that the species appears in a visit

    /// The localised name.
    std::string FishName() const;
    /// Resource key of the species picture, "Image/fish/{type}/{id}".
    std::string FishIcon() const;
};
