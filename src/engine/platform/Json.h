#pragma once
// The engine's JSON type. Key order is kept as inserted (and as read), because the order of
// the keys is part of the save format and of signed cloud messages.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Json = nlohmann::ordered_json;

/// Parses `text` without throwing: nullopt on malformed text, with the parser's message
/// (position included) in `error` when given.
inline std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace engine
