/*
 * Writes one fish entry as a small JSON object and reads it back, refusing the whole entry if a
 * field is bad.
 */
#include "save/FishData.h"

#include "save/JsonFields.h"

engine::Json FishData::ToJson() const {
    engine::Json json = engine::Json::object();
    json.get_ref<engine::Json::object_t&>().reserve(3);  // room for every field below at once
    json["id"] = id;
    json["value"] = value;
    json["h"] = h;
    return json;
}

std::optional<FishData> FishData::FromJson(const engine::Json& json, std::string& error) {
    if (!json.is_object()) {
        error = "an entry is not an object";
        return std::nullopt;
    }
    // Defaults stand for missing keys: {"id":11001} alone reads as value 0, a fish in the bag.
    FishData fish;
    JsonFields fields(json, error);
    fields.Read("id", fish.id);
    fields.Read("value", fish.value);
    fields.Read("h", fish.h);
    if (!error.empty()) return std::nullopt;
    return fish;
}
