#pragma once
// Whole-file reads and crash-safe whole-file replacement, for settings and save data.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class FileIO {
public:
    struct ReadResult {
        std::optional<std::string> bytes;  ///< the whole file; nullopt when it was not read
        bool missing = false;              ///< no such file: not an error for most callers
        std::string error;                 ///< the path and the system's reason when not read
        std::string reason;                ///< the system's words alone, for callers that say the rest
    };
    /// Reads the whole file, telling a missing file apart from one that exists but cannot be
    /// read (no permission, a folder, an I/O error): only the first may be taken as "none".
    static ReadResult Read(const std::filesystem::path& path);

    /// The file's bytes, or nullopt when it is missing or cannot be read.
    /// `error` (optional) receives the path and the system's reason.
    static std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);

    /// Writes `bytes` to `path` in place (created or truncated), for outputs such as
    /// screenshots that may name a device or a pipe; every write, the flush and the close are
    /// checked, so a full disk is a failure (with `error`) and never a broken file reported
    /// as written. Not crash-safe: use WriteFileAtomic for data that must survive.
    static bool WriteFile(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    /// Replaces the file's whole content so that a crash or power loss leaves either the old
    /// or the new bytes, never a mix: a temporary file in the same folder is written and
    /// flushed to disk, renamed over `path`, and the folder is flushed too.
    /// Returns false when the new bytes could not be put in place; the old file is then
    /// untouched, no temporary file is left behind, `error` (optional) names the path
    /// and the system's reason and `reason` (optional) holds the system's words alone. The
    /// folder must exist.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr,
                                std::string* reason = nullptr);

    /// Where a trial write stopped, for callers that explain it in their own words.
    enum class ProbeStage { None, Create, Write, DiskFull, Flush };
    struct ProbeResult {
        ProbeStage stage = ProbeStage::None;  ///< None: the folder takes a write
        std::string reason;                   ///< the system's words, empty for None and DiskFull
    };
    /// Writes `size` bytes into a temporary file in `folder` (named as WriteFileAtomic names
    /// its own), flushes them to disk and removes the file: a read-only folder or a full disk
    /// shows here rather than at the first real write.
    static ProbeResult ProbeWrite(const std::filesystem::path& folder, std::size_t size);

    /// True for the name of a temporary file that a write of a process no longer running left
    /// behind (".<name>.tmp-<pid>-<n>"); false for any other name and for this process's own.
    static bool IsStrayTemp(std::string_view name);
};

}  // namespace engine
