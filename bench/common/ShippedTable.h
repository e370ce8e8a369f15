#pragma once
// A shipped table, read through the game's resource manager and parsed by its own parser.
#include <string>

#include "services/ResourceManager.h"

template <typename Parse>
auto Shipped(const char* key, Parse parse) {
    const auto text = ResourceManager::Single().LoadTextAsset(key);
    return parse(text ? text->text : std::string{}, key).Value();
}
