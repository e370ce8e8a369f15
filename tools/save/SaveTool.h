#pragma once
// The support person's view of a save file: decrypt it with this build's key, read it as the
// game reads it, list what the game would have to repair, and write a record back.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "save/DataMap.h"
#include "save/RecordLimits.h"

namespace SaveTool {

/// The record's JSON text inside `file`; nullopt with `error` when the file cannot be read
/// or does not decrypt under the build's save key.
std::optional<std::string> Decrypt(const std::filesystem::path& file, std::string& error);

/// The stored JSON text, indented, keys in their stored order.
std::string Pretty(const std::string& json);

/// What the game would change on loading `json`: one line per field out of range, e.g.
/// "money: -100 is out of range; the game loads 0". An unparsable record gives one line.
std::vector<std::string> Problems(const std::string& json, const RecordLimits& limits);

/// The limits of the equipment tables under `assetsRoot` (csv/…); unset levels when a
/// table cannot be read.
RecordLimits LimitsFrom(const std::filesystem::path& assetsRoot);

/// Reads `json` as a record, encrypts its save form and replaces `file` atomically. False
/// with `error` when the text is not a valid record or the write failed (the old file stays).
bool Encrypt(const std::string& json, const std::filesystem::path& file, std::string& error);

}  // namespace SaveTool
