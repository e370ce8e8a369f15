/*
 * Passes settings straight to the preferences store, and reads or writes named files whole, with
 * AES between the file and the caller when `isEncrypt` is set. ReadFileData sorts the outcome into
 * states, which LoadFileData folds into an optional. The flag is not stored by this code, so a
 * file must be loaded with the same `isEncrypt` it was saved with.
 */
#include "platform/DataCenter.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Preferences.h"
#include "services/Encryption.h"

#ifndef KELPMOOR_SAVE_KEY
#error "KELPMOOR_SAVE_KEY is not set: the game target needs kelpmoor_game_settings() from cmake/GameSettings.cmake"
#endif

using En_Decryption::Encryption;

void DataCenter::SetInt(std::string_view name, int value) { engine::Preferences::SetInt(name, value); }
int DataCenter::GetInt(std::string_view name, int deft) { return engine::Preferences::GetInt(name, deft); }
void DataCenter::SetString(std::string_view name, std::string_view value) {
    engine::Preferences::SetString(name, value);
}
std::string DataCenter::GetString(std::string_view name, std::string_view deft) {
    return engine::Preferences::GetString(name, deft);
}
void DataCenter::SetFloat(std::string_view name, float value) { engine::Preferences::SetFloat(name, value); }
float DataCenter::GetFloat(std::string_view name, float deft) { return engine::Preferences::GetFloat(name, deft); }
void DataCenter::SetBool(std::string_view name, bool value) { SetInt(name, value ? 1 : 0); }
// Compares with 1 instead of testing for non-zero: a stored 2 reads as false.
bool DataCenter::GetBool(std::string_view name) { return GetInt(name, 0) == 1; }
bool DataCenter::HasKey(std::string_view name) { return engine::Preferences::HasKey(name); }
void DataCenter::DeleteKey(std::string_view name) { engine::Preferences::DeleteKey(name); }
bool DataCenter::PrefsSave() { return engine::Preferences::Save(); }

// Saving and loading both take the key from here, as a file decrypts only with the key it was
// written with.
std::string_view DataCenter::EnKey() { return KELPMOOR_SAVE_KEY; }

std::filesystem::path DataCenter::FilePath(std::string_view fileName) {
    // The name must be relative, because joining an absolute path would replace the folder.
    return engine::AppFolders::PersistentDataPath() / std::filesystem::path(fileName);
}

DataCenter::FileData DataCenter::ReadFileData(std::string_view fileName, bool isEncrypt) {
    using State = FileData::State;
    const auto path = FilePath(fileName);
    auto read = engine::FileIO::Read(path);
    // Tested before the bytes, so an absent file gives the default FileData (Missing, empty text
    // and error) and is not reported as Unreadable.
    if (read.missing) return {};
    // The player reads this under a line that says the file cannot be read, in the player's
    // language: the path and the system's words are the same in every language.
    if (!read.bytes) return {.state = State::Unreadable, .error = path.string() + ": " + read.reason};
    engine::Log::Info("{}", path.string());
    // Plain text is returned unchecked, so Undecodable can only arise for encrypted files.
    if (!isEncrypt) return {.state = State::Ok, .text = std::move(*read.bytes)};
    auto plain = Encryption::AESDecryption(*read.bytes, EnKey());
    if (!plain)
        return {.state = State::Undecodable, .error = path.string() + ": not a save file of this game, or damaged"};
    return {.state = State::Ok, .text = std::move(*plain)};
}

std::optional<std::string> DataCenter::LoadFileData(std::string_view fileName, bool isEncrypt, std::string* error) {
    FileData data = ReadFileData(fileName, isEncrypt);
    // A missing file still has its empty text, so the caller gets "" for it just as for an empty
    // file. Use ReadFileData where the two must be told apart. `error` is left untouched on this
    // path.
    if (data.state == FileData::State::Missing || data.state == FileData::State::Ok) return std::move(data.text);
    if (error) *error = std::move(data.error);
    return std::nullopt;
}

bool DataCenter::SaveFileData(std::string_view fileName, std::string_view data, bool isEncrypt, std::string* error,
                              std::string* reason) {
    const auto path = FilePath(fileName);
    if (!isEncrypt) return engine::FileIO::WriteFileAtomic(path, data, error, reason);
    return engine::FileIO::WriteFileAtomic(path, Encryption::AESEncryption(data, EnKey()), error, reason);
}

bool DataCenter::IsFileExist(std::string_view fileName) {
    std::error_code ec;
    // With the error code, a failed query returns false instead of throwing, so false does not
    // prove that the name is free. A folder of that name counts as existing.
    return std::filesystem::exists(FilePath(fileName), ec);
}

void DataCenter::DeleteFile(std::string_view fileName) {
    std::error_code ec;
    // Removing a file that is not there sets no error, so only real failures are logged.
    std::filesystem::remove(FilePath(fileName), ec);
    if (ec) engine::Log::Error("DeleteFile {}: {}", fileName, ec.message());
}
