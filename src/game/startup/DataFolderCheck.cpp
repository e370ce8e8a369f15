#include "startup/DataFolderCheck.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"

namespace fs = std::filesystem;

namespace {

// A probe as large as a typical save, written and flushed the way a save is: a full disk or a
// read-only folder fails here rather than at the player's first save.
std::string ProbeWrite(const fs::path& folder) {
    const fs::path probe = folder / fmt::format(".write-probe.tmp-{}-0", ::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fmt::format("无法在其中创建文件：{}", std::strerror(errno));
    const std::string bytes(4096, 'k');
    std::string reason;
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written != static_cast<ssize_t>(bytes.size())) {
        reason = fmt::format("无法写入：{}", written < 0 ? std::strerror(errno) : "磁盘已满");
    } else if (::fsync(fd) != 0) {
        reason = fmt::format("无法写入磁盘：{}", std::strerror(errno));
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return reason;
}

// The pid in ".<name>.tmp-<pid>-<n>", or 0 when the name is not of that form.
pid_t TempOwner(const std::string& name) {
    const auto at = name.rfind(".tmp-");
    if (name.empty() || name[0] != '.' || at == std::string::npos) return 0;
    const char* first = name.data() + at + 5;
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    if (ec != std::errc{} || end == last || *end != '-' || pid <= 0) return 0;
    return pid;
}

bool Running(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

DataFolderCheck::Problem DataFolderCheck::Check() {
    const fs::path folder = engine::AppFolders::PersistentDataPath();
    Problem problem{.folder = folder.string()};
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (ec) {
        problem.reason = "无法访问：" + ec.message();
    } else if (!fs::is_directory(status)) {
        problem.reason = "这不是一个文件夹";
    } else if (fs::directory_iterator(folder, ec); ec) {
        problem.reason = "无法读取：" + ec.message();
    } else {
        problem.reason = ProbeWrite(folder);
    }
    if (problem.reason.empty() && !engine::Preferences::OpenError().empty()) {
        engine::Preferences::Open(engine::Preferences::File());
        if (!engine::Preferences::OpenError().empty())
            problem.reason = "设置文件无法读取：" + engine::Preferences::OpenError();
    }
    if (!problem.reason.empty()) engine::Log::Error("存档文件夹无法使用：{}：{}", problem.folder, problem.reason);
    return problem;
}

int DataFolderCheck::RemoveStrays() {
    const fs::path folder = engine::AppFolders::PersistentDataPath();
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const pid_t owner = TempOwner(name);
        const bool pendingLink = name.size() > 8 && name.ends_with(".bak.tmp");
        if (!pendingLink && (owner == 0 || Running(owner))) continue;
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) {
            engine::Log::Info("已清理中断的保存留下的文件：{}", entry.path().string());
            ++removed;
        }
    }
    return removed;
}
