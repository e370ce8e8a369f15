/*
 * Turns the player's record into JSON and back. Writing goes through ToJson, with the two fish
 * lists built by a helper; reading starts from a default DataMap and overwrites the fields it
 * finds. The readers share one error string, which is judged once at the end. A new field has to
 * be added to both ToJson and FromJsonText, or it is lost between runs.
 */
#include "save/DataMap.h"

#include "save/JsonFields.h"

namespace {

engine::Json FishList(const std::vector<FishData>& fishes) {
    // Starts as an array, so an empty bag is written as [] and not as null, which ReadFishList
    // would refuse.
    engine::Json list = engine::Json::array();
    list.get_ref<engine::Json::array_t&>().reserve(fishes.size());
    for (const auto& fish : fishes) list.push_back(fish.ToJson());
    return list;
}

// Fills a separate vector and moves it over at the end, so a bad entry leaves `list` as it was.
// The error is prefixed with the key, as in "scaledFishes": an entry is not an object.
void ReadFishList(JsonFields& fields, std::string_view key, std::vector<FishData>& list, std::string& error) {
    const auto* value = fields.Find(key);
    if (!value) return;
    if (!value->is_array()) return fields.Fail(key, "a list of fish");
    std::vector<FishData> fishes;
    fishes.reserve(value->size());
    for (const auto& entry : *value) {
        // A fresh string per entry: FishData::FromJson treats text in its error as failure, so
        // passing the shared one could reject a sound fish for an earlier field's problem.
        std::string entryError;
        auto fish = FishData::FromJson(entry, entryError);
        if (!fish) {
            error = "\"" + std::string(key) + "\": " + entryError;
            return;
        }
        fishes.push_back(*fish);
    }
    list = std::move(fishes);
}

}  // namespace

engine::Json DataMap::ToJson() const {
    engine::Json json = engine::Json::object();
    json.get_ref<engine::Json::object_t&>().reserve(26);  // room for every field below at once
    // The order of these assignments is the order of the keys in the saved text.
    json["gameId"] = gameId;
    json["userId"] = userId;
    json["openId"] = openId;
    json["timestamp"] = timestamp;
    json["dayTime"] = dayTime;
    json["bagMaxTime"] = bagMaxTime;
    json["bagCapacity"] = bagCapacity;
    json["baitTime"] = baitTime;
    json["baitAds"] = baitAds;
    json["money"] = money;
    json["bait"] = bait;
    json["maxDepth"] = maxDepth;
    json["knifeLevel"] = knifeLevel;
    json["hookLevel"] = hookLevel;
    json["rodLevel"] = rodLevel;
    json["matLevel"] = matLevel;
    json["custId"] = custId;
    json["custHunger"] = custHunger;
    json["customerMaxIndex"] = customerMaxIndex;
    json["stars"] = stars;
    json["unscaledFishes"] = FishList(unscaledFishes);
    json["scaledFishes"] = FishList(scaledFishes);
    json["prefect"] = prefect;
    json["albums"] = albums;
    json["roles"] = roles;
    json["starBoxs"] = starBoxs;
    return json;
}

std::string DataMap::ToJsonText() const {
    // An indent of -1 gives the single-line form. The replace handler matters because the default
    // one throws on invalid UTF-8, which would stop the save.
    return ToJson().dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

std::optional<DataMap> DataMap::FromJsonText(const std::string& text, std::string& error) {
    auto json = engine::ParseJson(text, &error);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        error = "the record is not a JSON object";
        return std::nullopt;
    }
    DataMap map;
    JsonFields fields(*json, error);
    fields.Read("gameId", map.gameId);
    fields.Read("userId", map.userId);
    fields.Read("openId", map.openId);
    fields.Read("timestamp", map.timestamp);
    fields.Read("dayTime", map.dayTime);
    fields.Read("bagMaxTime", map.bagMaxTime);
    fields.Read("bagCapacity", map.bagCapacity);
    fields.Read("baitTime", map.baitTime);
    fields.Read("baitAds", map.baitAds);
    fields.Read("money", map.money);
    fields.Read("bait", map.bait);
    fields.Read("maxDepth", map.maxDepth);
    fields.Read("knifeLevel", map.knifeLevel);
    fields.Read("hookLevel", map.hookLevel);
    fields.Read("rodLevel", map.rodLevel);
    fields.Read("matLevel", map.matLevel);
    fields.Read("custId", map.custId);
    fields.Read("custHunger", map.custHunger);
    fields.Read("customerMaxIndex", map.customerMaxIndex);
    fields.Read("stars", map.stars);
    ReadFishList(fields, "unscaledFishes", map.unscaledFishes, error);
    ReadFishList(fields, "scaledFishes", map.scaledFishes, error);
    fields.Read("prefect", map.prefect);
    fields.Read("albums", map.albums);
    fields.Read("roles", map.roles);
    fields.Read("starBoxs", map.starBoxs);
    // One bad field refuses the whole record, so no caller receives a half-read one.
    if (!error.empty()) return std::nullopt;
    return map;
}
