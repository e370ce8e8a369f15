/*
 * Decides whether the persistent data folder can hold the saves, and clears out what interrupted
 * saves left in it. Check goes from status to file type, listing and trial write, and stops at the
 * first failure, so there is one reason to show. A preferences error is reported only when the
 * folder itself passed. Check merely reads the error left by the last open, so a retry has to call
 * ReopenPreferences first.
 */
#include "startup/DataFolderCheck.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/Preferences.h"

namespace fs = std::filesystem;

namespace {

// A probe as large as a typical save, written and flushed the way a save is: a full disk or a
// read-only folder fails here rather than at the player's first save.
LocalisedMessage ProbeWrite(const fs::path& folder) {
    using Stage = engine::FileIO::ProbeStage;
    const auto probe = engine::FileIO::ProbeWrite(folder, 4096);
    switch (probe.stage) {
        case Stage::None: return {};
        case Stage::Create: return LocaliseMessage("folder_nocreate", "无法在其中创建文件：{}", probe.reason);
        case Stage::Write: return LocaliseMessage("folder_nowrite", "无法写入：{}", probe.reason);
        case Stage::DiskFull: return LocaliseMessage("folder_diskfull", "无法写入：磁盘已满");
        case Stage::Flush: return LocaliseMessage("folder_noflush", "无法写入磁盘：{}", probe.reason);
    }
    return {};
}

}  // namespace

void DataFolderCheck::ReopenPreferences() {
    if (!engine::Preferences::OpenError().empty()) engine::Preferences::Open(engine::Preferences::File());
}

DataFolderCheck::Problem DataFolderCheck::Check() {
    const fs::path folder = engine::AppFolders::PersistentDataPath();
    Problem problem{.folder = folder.string()};
    std::error_code ec;
    // The error_code overloads turn a failure into a reason for the player where the plain ones
    // would throw.
    const fs::file_status status = fs::status(folder, ec);
    if (ec) {
        problem.reason = LocaliseMessage("folder_noaccess", "无法访问：{}", ec.message());
    } else if (!fs::is_directory(status)) {
        problem.reason = LocaliseMessage("folder_notfolder", "这不是一个文件夹");
    } else if (fs::directory_iterator(folder, ec); ec) {
        // The listing is opened only for its error: a folder can exist and still refuse to be
        // read.
        problem.reason = LocaliseMessage("folder_noread", "无法读取：{}", ec.message());
    } else {
        problem.reason = ProbeWrite(folder);
    }
    if (problem.reason.Empty() && !engine::Preferences::OpenError().empty())
        problem.reason = LocaliseMessage("folder_badprefs", "设置文件无法读取：{}", engine::Preferences::OpenError());
    if (!problem.reason.Empty())
        engine::Log::Error("存档文件夹无法使用：{}：{}", problem.folder, problem.reason.written);
    return problem;
}

int DataFolderCheck::RemoveStrays() {
    const fs::path folder = engine::AppFolders::PersistentDataPath();
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened yields the end iterator, so the loop is skipped and the
    // result is 0.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // The suffix is 8 characters long, so the size test demands a name in front of it:
        // "a.bak.tmp" (9) qualifies, a bare ".bak.tmp" does not.
        const bool pendingLink = name.size() > 8 && name.ends_with(".bak.tmp");
        if (!pendingLink && !engine::FileIO::IsStrayTemp(name)) continue;
        std::error_code removeError;
        // Only a file really deleted is counted; one that cannot be removed is passed over and the
        // sweep goes on.
        if (fs::remove(entry.path(), removeError)) {
            engine::Log::Info("已清理中断的保存留下的文件：{}", entry.path().string());
            ++removed;
        }
    }
    return removed;
}
