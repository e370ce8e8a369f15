/*
 * Turns an encrypted save file into JSON text and back, and tells which values loading would
 * change. Reading goes from the file's bytes through decryption to text, which Pretty indents and
 * Problems parses into a record, clamps and compares. Encrypt goes the other way and writes the
 * record's own JSON form, not the text it was given. The functions share no state; those that can
 * fail report through their result and an `error` string.
 */
#include "SaveTool.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/platform/FileIO.h"
#include "engine/platform/Json.h"
#include "services/Encryption.h"
#include "tables/ConfigTables.h"

namespace SaveTool {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadBytes(const fs::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        error = file.string() + ": read error";
        return std::nullopt;
    }
    return bytes.str();
}

// Counts the rows of one table, with KnifeConfig read from csv/KnifeConfig.txt under `root`. A
// table that cannot be read or parsed counts as 0, and the reason is dropped.
template <typename Parse>
int RowsOf(const fs::path& root, const char* table, Parse parse) {
    std::string error;
    const auto text = ReadBytes(root / "csv" / (std::string(table) + ".txt"), error);
    if (!text) return 0;
    auto result = parse(*text, std::string("csv/") + table);
    return result.Ok() ? static_cast<int>(result.Value().size()) : 0;
}

// Pairs the name to print with a pointer to the int member, so one loop can compare all the listed
// fields.
struct Range {
    const char* field;
    int DataMap::*member;
};

}  // namespace

std::optional<std::string> Decrypt(const fs::path& file, std::string& error) {
    const auto bytes = ReadBytes(file, error);
    if (!bytes) return std::nullopt;
    auto text = En_Decryption::Encryption::AESDecryption(*bytes, KELPMOOR_SAVE_KEY);
    // An empty text is refused like a failed decryption, so a caller that gets a value always has
    // something to parse.
    if (!text || text->empty()) {
        error = file.string() +
                ": does not decrypt with this build's save key (damaged, or written by a build with another key)";
        return std::nullopt;
    }
    return text;
}

std::string Pretty(const std::string& json) {
    const auto parsed = engine::Json::parse(json, nullptr, false);
    // Text that is not JSON comes back untouched, so it can still be looked at. In the dump below,
    // `replace` swaps invalid UTF-8 for a substitute character where the default would throw.
    if (parsed.is_discarded()) return json;
    return parsed.dump(2, ' ', false, engine::Json::error_handler_t::replace);
}

std::vector<std::string> Problems(const std::string& json, const RecordLimits& limits) {
    std::string error;
    auto record = DataMap::FromJsonText(json, error);
    if (!record) return {"not a record the game can read: " + error};
    // The clamp works on a copy, which leaves the stored values for the comparison and the
    // message.
    DataMap fixed = *record;
    ClampRecord(fixed, limits);
    // Only fields in this table are reported: another int field that ClampRecord limits needs an
    // entry here to show up.
    static const Range ranges[] = {{"money", &DataMap::money},           {"bagCapacity", &DataMap::bagCapacity},
                                   {"knifeLevel", &DataMap::knifeLevel}, {"hookLevel", &DataMap::hookLevel},
                                   {"rodLevel", &DataMap::rodLevel},     {"matLevel", &DataMap::matLevel}};
    std::vector<std::string> problems;
    for (const auto& r : ranges)
        if ((*record).*r.member != fixed.*r.member)
            problems.push_back(fmt::format("{}: {} is out of range; the game loads {}", r.field, (*record).*r.member,
                                           fixed.*r.member));
    return problems;
}

// The highest level of each kind of equipment is its table's row count, so a table of 12 rows
// allows level 12.
RecordLimits LimitsFrom(const fs::path& root) {
    return {.maxKnifeLevel = RowsOf(root, "KnifeConfig", ParseKnifeConfig),
            .maxHookLevel = RowsOf(root, "HookConfig", ParseHookConfig),
            .maxRodLevel = RowsOf(root, "RodConfig", ParseRodConfig),
            .maxMatLevel = RowsOf(root, "HookMatConfig", ParseHookMatConfig)};
}

bool Encrypt(const std::string& json, const fs::path& file, std::string& error) {
    // Parsing comes before any writing, so text that is no record leaves the file as it was.
    auto record = DataMap::FromJsonText(json, error);
    if (!record) {
        error = "not a record the game can read: " + error;
        return false;
    }
    // Uses the same key as Decrypt, so that function can read the result back.
    const std::string bytes = En_Decryption::Encryption::AESEncryption(record->ToJsonText(), KELPMOOR_SAVE_KEY);
    return engine::FileIO::WriteFileAtomic(file, bytes, &error);
}

}  // namespace SaveTool
