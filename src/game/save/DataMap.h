#pragma once
// The player's persisted record. Its compact JSON form, with the keys in declaration order, is
// the save format and the `data` of the cloud protocol.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "save/BagRules.h"
#include "save/FishData.h"

class DataMap {
public:
    std::string gameId;                        ///< "kelpmoor", set at every load
    std::string userId;                        ///< nothing sets it
    std::string openId;                        ///< the user id given to the load
    std::int64_t timestamp = 0;                ///< seconds since 1970-01-01 UTC at the last save
    std::string dayTime;                       ///< local date of the last daily reset
    std::string bagMaxTime;                    ///< non-empty: the bag counts as doubled
    int bagCapacity = BagRules::BaseCapacity;  ///< unprepared fish the bag holds
    std::string baitTime;                      ///< local date on which unlimited bait was granted
    int baitAds = 0;                           ///< rewarded bait ads watched since the daily reset
    int money = 0;                             ///< never negative
    int bait = 5;                              ///< may fall below 0 on a day of unlimited bait
    int maxDepth = 0;                          ///< metres
    int knifeLevel = 1;
    int hookLevel = 1;
    int rodLevel = 1;
    int matLevel = 1;
    int custId = 1;                        ///< sortId of the customer at the counter, 0 for none
    int custHunger = 0;                    ///< hunger left to that customer
    int customerMaxIndex = 1;              ///< highest customer sortId unlocked
    int stars = 0;                         ///< album stars
    std::vector<FishData> unscaledFishes;  ///< the bag, in catch order
    std::vector<FishData> scaledFishes;    ///< the meat stock, in order of preparation
    std::vector<int> prefect;              ///< species prepared perfectly
    std::vector<int> albums;               ///< species ever caught, in order of first catch
    std::vector<int> roles;                ///< claimed role rewards
    std::vector<int> starBoxs;             ///< star rewards claimed

    engine::Json ToJson() const;
    /// The compact JSON text of ToJson (invalid UTF-8 in texts written as U+FFFD).
    std::string ToJsonText() const;
    /// A stored record: missing keys keep the new-record values, unknown keys are ignored.
    /// nullopt (with `error` naming the problem) for text that is not a JSON object or a field
    /// of the wrong type.
    static std::optional<DataMap> FromJsonText(const std::string& text, std::string& error);
};
