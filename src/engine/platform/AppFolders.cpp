/*
 * Works out the per-user folders for data and cache, and creates them before handing them out.
 * Both getters read two shared statics on each call, the app name and an override path, so a
 * setter affects later calls only and moves nothing already on disk. A non-empty override wins
 * over the environment and leaves the app name out of the path.
 */
#include "engine/platform/AppFolders.h"

#include "engine/core/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

std::string& AppName() {
    static std::string name = "app";
    return name;
}

std::filesystem::path& DataOverride() {
    static std::filesystem::path path;
    return path;
}

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    // With neither source the path is empty, which makes the caller's folder relative to the
    // working directory.
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}

// An XDG base folder: the variable when it is absolute (the XDG rule: relative values are
// ignored), else the fallback below the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* homeRelative) {
    if (const char* value = std::getenv(variable); value && *value) {
        std::filesystem::path path(value);
        // With HOME=/h and the name "app", XDG_CACHE_HOME=/c gives /c/app, while XDG_CACHE_HOME=c
        // falls through to /h/.cache/app.
        if (path.is_absolute()) return path / AppName();
    }
    return Home() / homeRelative / AppName();
}

std::filesystem::path Ensure(std::filesystem::path folder) {
    // The error_code form does not throw, and a folder that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot create folder {}: {}", folder.string(), error.message());
    return folder;
}

}  // namespace

std::filesystem::path AppFolders::PersistentDataPath() {
    return Ensure(DataOverride().empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : DataOverride());
}

void AppFolders::SetAppName(std::string name) { AppName() = std::move(name); }

void AppFolders::SetPersistentDataPath(const std::filesystem::path& path) { DataOverride() = path; }

std::filesystem::path AppFolders::TemporaryCachePath() {
    return Ensure(DataOverride().empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : DataOverride() / "cache");
}

}  // namespace engine
