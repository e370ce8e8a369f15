#pragma once
// Pieces shared by the object templates that the game registers at start-up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "services/ResourceManager.h"

/// A template's picture: loaded at the first copy and kept, so a missing one is reported once.
struct LazyPicture {
    std::string key;
    bool tried = false;
    std::shared_ptr<engine::Sprite> sprite;

    const std::shared_ptr<engine::Sprite>& Get() {
        if (!tried) {
            tried = true;
            sprite = ResourceManager::Single().LoadSprite(key);
        }
        return sprite;
    }
};

/// The records of the shipped table `key` read with `parse`; nullopt, with an error naming
/// `what` was not registered, when the table cannot be read or parsed.
template <typename Parse>
auto ReadTemplateTable(const std::string& key, Parse parse, std::string_view what)
    -> std::optional<std::decay_t<decltype(parse(std::string{}, key).Value())>> {
    const auto text = ResourceManager::Single().LoadTextAsset(key);
    if (!text) {
        engine::Log::Error("{}的模板没有注册：读不到 {}", what, key);
        return std::nullopt;
    }
    auto records = parse(text->text, key);
    if (!records.Ok()) {
        engine::Log::Error("{}的模板没有注册：{}", what, records.Error());
        return std::nullopt;
    }
    return std::move(records).Value();
}
