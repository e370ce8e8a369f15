/*
 * Reads and writes whole files through POSIX calls and turns errno into messages that name the
 * path and the failed step. Writing comes in two forms: in place, or through a temporary file that
 * is flushed and then renamed over the target. The write probe uses the same temporary names, and
 * the stray check parses them back to tell whether the process that made them still runs. The
 * naming and the parsing must therefore change together.
 */
#include "engine/platform/FileIO.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

std::string Describe(const std::filesystem::path& path, std::string_view what, int err) {
    return fmt::format("{}: {}: {}", path.string(), what, std::strerror(err));
}

void SetError(std::string* error, std::string text) {
    // Callers may pass null when they do not want the text.
    if (error) *error = std::move(text);
}

// One write may take only part of the bytes, so the rest is offered again. On false, errno still
// holds the reason, and callers read it straight away.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A name no other writer in this process or another one picks at the same time.
std::filesystem::path TempNameFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    // Process 41 writing save.json for the first time gets ".save.json.tmp-41-0". The pid
    // separates processes and the atomic counter separates threads and repeated writes.
    auto name = fmt::format(".{}.tmp-{}-{}", path.filename().string(), ::getpid(), counter++);
    return path.parent_path() / name;
}

}  // namespace

FileIO::ReadResult FileIO::Read(const std::filesystem::path& path) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR: a file stands where a folder of the path should be; that is not "missing".
        const int err = errno;
        result.missing = err == ENOENT;
        result.reason = std::strerror(err);
        result.error = Describe(path, "cannot open", err);
        return result;
    }
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved before close, which may overwrite errno.
            int err = errno;
            ::close(fd);
            result.reason = std::strerror(err);
            result.error = Describe(path, "cannot read", err);
            return result;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    // Set only after the whole file was read, so a failure midway returns no partial content. An
    // empty file gives an empty string, not a missing value.
    result.bytes = std::move(bytes);
    return result;
}

std::optional<std::string> FileIO::ReadFile(const std::filesystem::path& path, std::string* error) {
    ReadResult result = Read(path);
    if (!result.bytes) SetError(error, std::move(result.error));
    return std::move(result.bytes);
}

// Opening truncates the target, so a failure later on leaves it short; WriteFileAtomic is the form
// that keeps the old content until the new is complete.
bool FileIO::WriteFile(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        SetError(error, Describe(path, "cannot create", errno));
        return false;
    }
    const char* what = nullptr;
    int err = 0;
    if (!WriteAll(fd, bytes)) {
        what = "cannot write", err = errno;
    } else if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {  // pipes and some devices cannot flush
        what = "cannot flush to disk", err = errno;
    }
    // The descriptor is closed in any case, but a close error is reported only when no earlier
    // step failed, so the first cause is kept.
    if (::close(fd) != 0 && !what) what = "cannot close", err = errno;
    if (!what) return true;
    SetError(error, Describe(path, what, err));
    return false;
}

bool FileIO::WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error,
                             std::string* reason) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    const std::filesystem::path temp = TempNameFor(folder / path.filename());

    // O_EXCL makes the open fail if the name already exists, rather than write into another file.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    auto say = [&](std::string_view what, int err) {
        SetError(error, Describe(path, what, err));
        SetError(reason, std::strerror(err));
        return false;
    };
    if (fd < 0) return say("cannot create temporary file", errno);
    // errno is passed as an argument, so it is captured before close and unlink can change it.
    auto fail = [&](std::string_view what, int err) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return say(what, err);
    };
    if (!WriteAll(fd, bytes)) return fail("cannot write", errno);
    // The data must reach the disk before the rename; otherwise a power loss could leave the
    // target's name on incomplete content.
    if (::fsync(fd) != 0) return fail("cannot flush to disk", errno);
    int closed = ::close(fd);
    // Keeps `fail` from closing the descriptor again, as its number may by then belong to a file
    // opened by another thread.
    fd = -1;
    if (closed != 0) return fail("cannot close", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace", errno);

    // The new content is in place from here on; a folder that cannot be flushed only means
    // the rename might not survive a power loss, so it is a warning and not a failure.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) {
        Log::Warning("{}", Describe(folder, "folder not flushed after replacing a file", errno));
    }
    if (dir >= 0) ::close(dir);
    return true;
}

FileIO::ProbeResult FileIO::ProbeWrite(const std::filesystem::path& folder, std::size_t size) {
    // Named like any other temporary file, so IsStrayTemp recognises a probe left behind by a
    // crash.
    const std::filesystem::path probe = TempNameFor(folder / "write-probe");
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return {ProbeStage::Create, std::strerror(errno)};
    ProbeResult result;
    // Really writes `size` bytes, so a lack of space shows up here and gets its own stage, without
    // a reason text.
    if (!WriteAll(fd, std::string(size, 'k'))) {
        result = errno == ENOSPC ? ProbeResult{ProbeStage::DiskFull, {}}
                                 : ProbeResult{ProbeStage::Write, std::strerror(errno)};
    } else if (::fsync(fd) != 0) {
        result = {ProbeStage::Flush, std::strerror(errno)};
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return result;
}

bool FileIO::IsStrayTemp(std::string_view name) {
    // The last marker counts, since the target's own name may contain ".tmp-" too.
    const auto at = name.rfind(".tmp-");
    if (name.empty() || name[0] != '.' || at == std::string_view::npos) return false;
    const char* first = name.data() + at + 5;
    const char* last = name.data() + name.size();
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(first, last, pid);
    // The digits must be followed by "-": ".save.json.tmp-41-0" yields 41, while ".x.tmp-41" is
    // refused. Zero and negative numbers are refused because kill would take them as process
    // groups.
    if (ec != std::errc{} || end == last || *end != '-' || pid <= 0) return false;
    // Signal 0 only asks whether the process exists; EPERM means it does but belongs to another
    // user. A pid since reused by another process counts as running, so the file is not called
    // stray.
    const bool running = pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM;
    return !running;
}

}  // namespace engine
