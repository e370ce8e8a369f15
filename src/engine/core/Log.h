#pragma once
// Engine log: three levels to stderr and, once a folder is known, to a UTF-8 log file.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    /// Adds a file sink at `path` (appending). Safe to call once the data folder is known.
    static void OpenFile(const std::string& path);
    /// Silences stderr output (tests that provoke errors on purpose).
    static void SetQuiet(bool quiet);
    /// Observers see every line after it is written; used by the driver's `until-log`.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static void Write(LogLevel level, std::string_view message);

    template <typename... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <typename... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
};

}  // namespace engine
