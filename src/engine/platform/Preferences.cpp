/*
 * Keeps the settings as one JSON object in memory, in a single Store shared by the functions here.
 * Open loads a file into it, the getters look up a key and check its type, and the setters go
 * through Put, which marks the store dirty. Save writes the whole object back and clears that
 * mark. Damaged files are moved aside, while unreadable ones block saving.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace engine {
namespace {

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool dirty = false;
    /// Set when the file exists but could not be read: it is then never written over.
    std::string openError;
};

Store& State() {
    static Store store;
    return store;
}

// The pointer leads into the live store, so it holds only until the store is next changed.
const Json* Find(std::string_view key) {
    const Json& values = State().values;
    auto it = values.find(std::string(key));
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    State().values[std::string(key)] = std::move(value);
    State().dirty = true;
}

// The first of "<name>.bad", "<name>.bad.1", ... that does not exist yet.
std::filesystem::path FreeBadName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file.string() + ".bad";
    std::error_code error;
    // symlink_status does not follow links, so a dangling link also counts as taken. With
    // "prefs.json.bad" and "prefs.json.bad.1" present, the result is "prefs.json.bad.2".
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n) {
        candidate = file.string() + ".bad." + std::to_string(n);
    }
    return candidate;
}

void SetAside(const std::filesystem::path& file, const std::string& reason) {
    const std::filesystem::path aside = FreeBadName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("preferences {} are damaged ({}) and could not be moved to {}: {}; starting from defaults",
                   file.string(), reason, aside.string(), error.message());
    } else {
        Log::Error("preferences {} are damaged ({}); kept as {}, starting from defaults", file.string(), reason,
                   aside.string());
    }
}

// The file's values; an unreadable file leaves `openError` set and the store empty.
Json Load(const std::filesystem::path& file, std::string& openError) {
    auto read = FileIO::Read(file);
    if (read.missing) return Json::object();
    if (!read.bytes) {
        openError = file.string() + ": " + read.reason;
        Log::Error("preferences {} cannot be read ({}); they are left as they are and not saved over", file.string(),
                   read.error);
        return Json::object();
    }
    std::string reason;
    auto parsed = ParseJson(*read.bytes, &reason);
    // Valid JSON is not enough: "[1, 2]" parses but has no keys, so it is set aside like malformed
    // text. An empty file fails to parse and goes the same way.
    if (parsed && parsed->is_object()) return std::move(*parsed);
    if (parsed) reason = "not a JSON object";
    SetAside(file, reason);
    return Json::object();
}

}  // namespace

void Preferences::Open(const std::filesystem::path& file) {
    // Saving comes before loading, so reopening the same file reads back the changes that were
    // pending.
    if (State().dirty && !State().file.empty()) Save();
    if (State().dirty && State().file.empty()) Log::Warning("preferences set before any file was opened are dropped");
    std::string openError;
    Json values = Load(file, openError);
    // Replaces the whole store at once; a non-empty openError carried over here is what makes Save
    // refuse.
    State() = {.file = file, .values = std::move(values), .dirty = false, .openError = std::move(openError)};
}

const std::string& Preferences::OpenError() { return State().openError; }

const std::filesystem::path& Preferences::File() { return State().file; }

int Preferences::GetInt(std::string_view key, int def) {
    const Json* value = Find(key);
    if (!value || !value->is_number_integer()) return def;
    // An integer written by hand may not fit; a clipped value would be a wrong setting.
    if (value->is_number_unsigned()) {
        auto v = value->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : def;
    }
    auto v = value->get<std::int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : def;
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }

float Preferences::GetFloat(std::string_view key, float def) {
    const Json* value = Find(key);
    if (!value || !value->is_number()) return def;
    const auto v = value->get<double>();
    // Converting a double beyond float's range is undefined, so a value such as 1e300 gives `def`.
    return std::fabs(v) <= std::numeric_limits<float>::max() ? static_cast<float>(v) : def;
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preference {} not set: {} cannot be stored", key, value);
        return;
    }
    // Stored through the float's shortest decimal form, so the file reads "0.8", not
    // "0.800000011920929", and reading it back gives the same float.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    Put(key, shortest);
}

std::string Preferences::GetString(std::string_view key, std::string_view def) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(def);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Preferences::DeleteKey(std::string_view key) {
    // Removing a key that is not there leaves the store clean, so no needless write follows.
    if (State().values.erase(std::string(key)) > 0) State().dirty = true;
}

void Preferences::DeleteAll() {
    if (!State().values.empty()) State().dirty = true;
    State().values = Json::object();
}

bool Preferences::Save() {
    Store& store = State();
    if (store.file.empty()) {
        Log::Error("preferences not saved: no preferences file was opened");
        return false;
    }
    // Tested before `dirty`, so an unreadable file makes Save return false even when nothing has
    // changed.
    if (!store.openError.empty()) {
        Log::Error("preferences not saved: {} could not be read ({}), and is not written over", store.file.string(),
                   store.openError);
        return false;
    }
    if (!store.dirty) return true;
    std::string error;
    // Indents by two spaces and keeps non-ASCII text as it is. The `replace` handler matters
    // because the default one throws on invalid UTF-8.
    if (!FileIO::WriteFileAtomic(store.file, store.values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n",
                                 &error)) {
        Log::Error("preferences not saved: {}", error);
        return false;
    }
    // Cleared only once the new file is in place, so a failed write is tried again by the next
    // Save.
    store.dirty = false;
    return true;
}

}  // namespace engine
