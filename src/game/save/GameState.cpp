/*
 * Registers callbacks instead of values, so nothing is read at registration and every call builds
 * its JSON from the live record and flags.
 */
#include "save/GameState.h"

#include "engine/driver/Driver.h"
#include "save/GameData.h"
#include "startup/GameStatus.h"

void RegisterGameState() {
    engine::Driver::AddStateField("data", [] { return GameData::Single().dataMap.ToJson(); });
    engine::Driver::AddStateField("status", []() -> engine::Json {
        // Instance is looked up inside the callback, and the declared return type lets the null
        // and the object both become Json.
        const GameStatus* status = GameStatus::Instance;
        if (!status) return nullptr;
        engine::Json json = engine::Json::object();
        json.get_ref<engine::Json::object_t&>().reserve(5);  // room for every field below at once
        json["isFishing"] = status->isFishing;
        json["isTakeBack"] = status->isTakeBack;
        json["needHelp"] = status->needHelp;
        json["optimize"] = status->optimize;
        json["season"] = status->season;
        return json;
    });
}
