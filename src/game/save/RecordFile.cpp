#include "save/RecordFile.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"
#include "platform/DataCenter.h"

namespace fs = std::filesystem;

RecordFile::RecordFile(std::string fileName) : fileName(std::move(fileName)) {}

std::optional<RecordFile::Loaded> RecordFile::Read(const std::string& name, std::string& error) {
    auto text = DataCenter::LoadFileData(name, true, &error);
    if (!text) return std::nullopt;
    if (text->empty()) {
        error = DataCenter::FilePath(name).string() + ": empty file";
        return std::nullopt;
    }
    auto record = DataMap::FromJsonText(*text, error);
    if (!record) {
        error = DataCenter::FilePath(name).string() + ": " + error;
        return std::nullopt;
    }
    return Loaded{std::move(*text), std::move(record)};
}

RecordFile::Loaded RecordFile::Load() {
    mainIsGood = false;
    if (!DataCenter::IsFileExist(fileName)) return {};
    std::string error;
    if (auto loaded = Read(fileName, error)) {
        mainIsGood = true;
        return std::move(*loaded);
    }
    SetAside(error);
    if (!DataCenter::IsFileExist(BackupName())) {
        engine::Log::Error("没有可用的备份存档，使用新存档");
        return {.damaged = true};
    }
    std::string backupError;
    if (auto loaded = Read(BackupName(), backupError)) {
        engine::Log::Error("已改用备份存档：{}", DataCenter::FilePath(BackupName()).string());
        return std::move(*loaded);
    }
    engine::Log::Error("备份存档也无法读取（{}），使用新存档", backupError);
    return {.damaged = true};
}

void RecordFile::SetAside(const std::string& reason) {
    const fs::path path = DataCenter::FilePath(fileName);
    fs::path aside = path.string() + ".bad";
    std::error_code ec;
    for (int n = 1; fs::exists(aside, ec); ++n) aside = path.string() + ".bad." + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec) {
        engine::Log::Error("存档无法读取（{}），也无法移到 {}：{}", reason, aside.string(), ec.message());
    } else {
        engine::Log::Error("存档无法读取（{}），已移到 {}", reason, aside.string());
    }
}

void RecordFile::KeepBackup() {
    const fs::path path = DataCenter::FilePath(fileName);
    const fs::path backup = DataCenter::FilePath(BackupName());
    const fs::path pending = backup.string() + ".tmp";
    std::error_code ec;
    fs::remove(pending, ec);
    // A second name for the current file costs no write; the save's folder flush makes it last.
    fs::create_hard_link(path, pending, ec);
    if (!ec) fs::rename(pending, backup, ec);
    if (!ec) return;
    fs::remove(pending, ec);
    std::string error;
    const auto bytes = engine::FileIO::ReadFile(path, &error);
    if (!bytes || !engine::FileIO::WriteFileAtomic(backup, *bytes, &error)) {
        engine::Log::Warning("备份存档失败：{}", error);
    }
}

bool RecordFile::Save(const std::string& json) {
    if (mainIsGood && DataCenter::IsFileExist(fileName)) KeepBackup();
    std::string error;
    if (!DataCenter::SaveFileData(fileName, json, true, &error)) {
        engine::Log::Error("保存数据失败：{}", error);
        return false;
    }
    mainIsGood = true;
    return true;
}
