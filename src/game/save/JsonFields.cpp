/*
 * Checks a stored value's type and range before converting it, since the JSON library's own number
 * conversion casts without a range check. Each Read goes through Find, which gives nullptr for an
 * absent key and after a failure, so a caller can issue its reads in a row and test the shared
 * error text once at the end. Fields read before the failure keep their new values.
 */
#include "save/JsonFields.h"

#include <limits>

namespace {

// Unsigned is tested first because is_number_integer is true for unsigned values too:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass. 2147483647 is
// accepted; 2147483648 and 1.0 are not.
bool IsInt32(const engine::Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

const engine::Json* JsonFields::Find(std::string_view key) const {
    if (!error.empty()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void JsonFields::Fail(std::string_view key, std::string_view expected) {
    if (error.empty()) error = "\"" + std::string(key) + "\" is not " + std::string(expected);
}

void JsonFields::Read(std::string_view key, int& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!IsInt32(*value)) return Fail(key, "a 32-bit integer");
    field = value->get<int>();
}

void JsonFields::Read(std::string_view key, std::int64_t& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_number_integer() ||
        (value->is_number_unsigned() && value->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())) {
        return Fail(key, "an integer");
    }
    field = value->get<std::int64_t>();
}

void JsonFields::Read(std::string_view key, std::string& field) {
    const auto* value = Find(key);
    if (!value) return;
    // Null counts as an empty text here, while the number and list reads treat it as a wrong type.
    if (value->is_null()) {
        field.clear();
        return;
    }
    if (!value->is_string()) return Fail(key, "a text");
    field = value->get<std::string>();
}

void JsonFields::Read(std::string_view key, std::vector<int>& field) {
    const auto* value = Find(key);
    if (!value) return;
    if (!value->is_array()) return Fail(key, "a list of 32-bit integers");
    // Filled apart from the field, so a bad element halfway, as in [1, 2, "x"], leaves the old
    // list whole.
    std::vector<int> numbers;
    numbers.reserve(value->size());
    for (const auto& n : *value) {
        if (!IsInt32(n)) return Fail(key, "a list of 32-bit integers");
        numbers.push_back(n.get<int>());
    }
    field = std::move(numbers);
}
