#pragma once
// Typed reads of a stored JSON object's fields: a missing key leaves the field as it was (the
// new-record value), a value of the wrong type or out of range is a damaged record. The first
// failure is kept in `error`; later reads then do nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"

class JsonFields {
public:
    JsonFields(const engine::Json& object, std::string& error) : object(object), error(error) {}

    void Read(std::string_view key, int& field);
    void Read(std::string_view key, std::int64_t& field);
    void Read(std::string_view key, std::string& field);
    void Read(std::string_view key, std::vector<int>& field);
    /// The value at `key` when present and no failure so far, else nullptr.
    const engine::Json* Find(std::string_view key) const;
    void Fail(std::string_view key, std::string_view expected);

private:
    const engine::Json& object;
    std::string& error;
};
