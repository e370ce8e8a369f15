#include "save/RecordFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FileIO.h"
#include "localization/Localised.h"
#include "platform/DataCenter.h"

namespace fs = std::filesystem;

using State = DataCenter::FileData::State;

struct RecordFile::Probe {
    State state = State::Missing;
    Loaded loaded;
    std::string error;
};

RecordFile::RecordFile(std::string fileName) : fileName(std::move(fileName)) {}

RecordFile::Probe RecordFile::Read(const std::string& name) {
    DataCenter::FileData data = DataCenter::ReadFileData(name, true);
    if (data.state != State::Ok) return {.state = data.state, .error = std::move(data.error)};
    const std::string path = DataCenter::FilePath(name).string();
    if (data.text.empty()) return {.state = State::Undecodable, .error = path + ": empty file"};
    std::string error;
    auto record = DataMap::FromJsonText(data.text, error);
    if (!record) return {.state = State::Undecodable, .error = path + ": " + error};
    return {.state = State::Ok, .loaded = Loaded{.text = std::move(data.text), .record = std::move(record)}};
}

RecordFile::Loaded RecordFile::Load() {
    mainIsGood = false;
    blocked = false;
    Probe main = Read(fileName);
    if (main.state == State::Ok) {
        mainIsGood = true;
        return std::move(main.loaded);
    }
    // Both files are looked at before anything moves: an unreadable one stops the load as it is.
    Probe backup = main.state == State::Missing || main.state == State::Undecodable ? Read(BackupName()) : Probe{};
    for (const Probe* p : {&main, &backup}) {
        if (p->state != State::Unreadable) continue;
        engine::Log::Error("存档无法读取，未做任何改动：{}", p->error);
        blocked = true;
        return {.unreadable = true, .error = p->error};
    }
    if (main.state == State::Undecodable) SetAside(fileName, main.error);
    if (backup.state == State::Ok) {
        engine::Log::Error("{}，已改用备份存档：{}", main.state == State::Missing ? "存档缺失" : "存档已损坏",
                           DataCenter::FilePath(BackupName()).string());
        return std::move(backup.loaded);
    }
    if (backup.state == State::Undecodable) SetAside(BackupName(), backup.error);
    if (main.state == State::Missing && backup.state == State::Missing) return {};
    engine::Log::Error("没有可用的备份存档，使用新存档");
    return {.damaged = true};
}

void RecordFile::SetAside(const std::string& name, const std::string& reason) {
    const fs::path path = DataCenter::FilePath(name);
    fs::path aside = path.string() + ".bad";
    std::error_code ec;
    for (int n = 1; fs::exists(fs::symlink_status(aside, ec)); ++n) aside = path.string() + ".bad." + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("存档无法解读（{}），也无法移到 {}：{}", reason, aside.string(), ec.message());
    } else {
        engine::Log::Error("存档无法解读（{}），已移到 {}", reason, aside.string());
    }
}

void RecordFile::KeepBackup() {
    // Every save passes here: the folder is asked for once, and the link is tried before any
    // cleanup, so a save costs no more calls to the system than it needs.
    const fs::path folder = engine::AppFolders::PersistentDataPath();
    const fs::path path = folder / fileName;
    const fs::path backup = folder / BackupName();
    const fs::path pending = backup.string() + ".tmp";
    std::error_code ec;
    // A second name for the current file costs no write; the save's folder flush makes it last.
    fs::create_hard_link(path, pending, ec);
    if (ec == std::errc::file_exists) {  // left by a save that stopped halfway
        fs::remove(pending, ec);
        fs::create_hard_link(path, pending, ec);
    }
    if (ec == std::errc::no_such_file_or_directory) {
        std::error_code missing;
        if (!fs::exists(fs::symlink_status(path, missing))) return;  // no file yet: nothing to keep
    }
    if (!ec) fs::rename(pending, backup, ec);
    if (!ec) return;
    fs::remove(pending, ec);
    std::string error;
    const auto bytes = engine::FileIO::ReadFile(path, &error);
    if (!bytes || !engine::FileIO::WriteFileAtomic(backup, *bytes, &error)) {
        engine::Log::Warning("备份存档失败：{}", error);
    }
}

bool RecordFile::Save(const std::string& json, std::string* error) {
    // The log names the whole path; the player's toast only the file, which fits it.
    LocalisedMessage reason;
    if (blocked) {
        constexpr std::string_view blockedText = "{}: 存档无法读取，为免覆盖而不保存";
        reason = {fmt::format(fmt::runtime(blockedText), DataCenter::FilePath(fileName).string()),
                  LocalisedFormat("saveblocked", blockedText, fileName)};
    } else {
        if (mainIsGood) KeepBackup();
        std::string system, words;
        if (DataCenter::SaveFileData(fileName, json, true, &system, &words)) {
            mainIsGood = true;
            return true;
        }
        reason = {std::move(system), fmt::format("{}: {}", fileName, words)};
    }
    engine::Log::Error("保存数据失败：{}", reason.written);
    if (error) *error = std::move(reason.shown);
    return false;
}
