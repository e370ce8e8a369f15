#pragma once
// The process-wide key-value store for player settings (music switch, language, timers).
// Values stay in memory and reach the disk on Save(); the file is JSON, one key per
// setting in the order the keys were first set.
//
// Types: every key holds one integer, float or text; setting a key with another type
// replaces the value and its type. Reading with the wrong type gives the default, with
// one exception: GetFloat of an integer key gives that integer as a float. A float read
// as an integer gives the default rather than a silently truncated value.
//
// Main thread only.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* DefaultFileName = "prefs.json";

    /// Makes `file` the store's file and loads it, after saving pending changes of the file
    /// open before. A missing file is an empty store. A file that cannot be read or is not a
    /// JSON object is logged as an error and renamed aside to "<name>.bad" (or ".bad.1",
    /// ".bad.2", ... when that exists; nothing is overwritten), and the store starts empty.
    /// Values set before the first Open are dropped (with a warning).
    /// A file that exists but cannot be read (no permission, a folder, an I/O error) is no
    /// damage: it is left as it is, the store starts empty, OpenError says why, and Save
    /// refuses to write over it until a later Open reads it.
    static void Open(const std::filesystem::path& file);
    /// Why the open file could not be read (its path and the system's words); empty when it was
    /// read (or is missing).
    static const std::string& OpenError();
    /// The file given to the last Open.
    static const std::filesystem::path& File();

    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float def = 0);
    /// NaN and infinities have no JSON form: they are refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view def = "");
    /// `value` is UTF-8; invalid bytes are written as U+FFFD.
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store to its file now (replacing it atomically) when anything changed since
    /// the last write. False when the write failed (logged; the changes stay pending for the
    /// next Save), when no file was opened or when it could not be read (OpenError).
    static bool Save();
};

}  // namespace engine
