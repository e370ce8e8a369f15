#pragma once
// The game's single door to local storage: typed settings in the preferences store, and named
// files in the persistent data folder, optionally AES-encrypted with the save key.
// Holds no state of its own. Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataCenter {
public:
    // Settings. Reading an absent key gives the default and logs nothing.
    static void SetInt(std::string_view name, int value);
    static int GetInt(std::string_view name, int deft);
    static void SetString(std::string_view name, std::string_view value);
    static std::string GetString(std::string_view name, std::string_view deft);
    static void SetFloat(std::string_view name, float value);
    static float GetFloat(std::string_view name, float deft);
    /// Stored as the integer 1 or 0.
    static void SetBool(std::string_view name, bool value);
    /// True exactly when the stored integer is 1; absent reads as false.
    static bool GetBool(std::string_view name);
    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);
    /// Writes pending setting changes to disk now; false when that failed (logged).
    static bool PrefsSave();

    // Files, by name inside the persistent data folder.
    /// Persistent data folder / fileName.
    static std::filesystem::path FilePath(std::string_view fileName);
    struct FileData {
        /// Only Undecodable is damage; Unreadable (no permission, a folder, an I/O error) says
        /// nothing about the content and must never be taken as "no file" or as damage.
        enum class State { Missing, Unreadable, Undecodable, Ok };
        State state = State::Missing;
        std::string text;   ///< the (decrypted) text when Ok
        std::string error;  ///< the path and the reason otherwise
    };
    static FileData ReadFileData(std::string_view fileName, bool isEncrypt);
    /// "" when no file is there. Otherwise the file's text, decrypted with the save key when
    /// `isEncrypt`; nullopt when it cannot be read or does not decrypt (`error` says why).
    static std::optional<std::string> LoadFileData(std::string_view fileName, bool isEncrypt,
                                                   std::string* error = nullptr);
    /// Replaces the file's whole content (atomically: a crash leaves the old or the new text),
    /// after encrypting `data` with the save key when `isEncrypt`. False when the write failed;
    /// the old file is then untouched, `error` says why and `reason` holds the system's words alone.
    static bool SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt,
                             std::string* error = nullptr, std::string* reason = nullptr);
    static bool IsFileExist(std::string_view fileName);
    /// Deletes the file when it exists.
    static void DeleteFile(std::string_view fileName);

private:
    /// The save key `enKey`, a build setting (11 ASCII characters). Never log it.
    static std::string_view EnKey();
};
