#pragma once
// Where the game may write. The assets root (read-only shipped data) belongs to the
// resource loader, not here.
#include <filesystem>
#include <string>

namespace engine {

class AppFolders {
public:
    /// The folder for save data and preferences, created on each call if missing (a failure
    /// is logged and the path returned anyway, so the caller's write reports the error).
    /// Default: $XDG_DATA_HOME/NAME when that variable holds an absolute path, else
    /// $HOME/.local/share/NAME (the home from the user database when HOME is unset), NAME
    /// being the one given to SetAppName.
    static std::filesystem::path PersistentDataPath();
    /// The folder name below the XDG bases; the game sets it before anything asks for a
    /// path ("app" until then).
    static void SetAppName(std::string name);
    /// Replaces the default (--data-dir). An empty path goes back to the default.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    /// A folder for data that may be deleted between runs, created like PersistentDataPath.
    /// With a persistent data folder set by SetPersistentDataPath this is its "cache"
    /// sub-folder, so that a run given --data-dir writes nothing elsewhere; otherwise
    /// $XDG_CACHE_HOME/NAME or $HOME/.cache/NAME.
    static std::filesystem::path TemporaryCachePath();
};

}  // namespace engine
