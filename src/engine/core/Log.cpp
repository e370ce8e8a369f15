/*
 * Sends each line to one shared spdlog logger, then to the listeners in order of their ids. The
 * logger starts with stderr alone, and OpenFile adds a file sink beside it. SetQuiet changes only
 * the stderr sink, so the file and the listeners still get their lines.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> stderrSink;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool quiet = false;

    LogState() {
        stderrSink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
        logger = std::make_shared<spdlog::logger>("engine", stderrSink);
        logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger->set_level(spdlog::level::info);
        // Warnings and errors are flushed at once; info lines may wait in a buffer.
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    // Built on first use, so logging also works during static initialization.
    static LogState state;
    return state;
}

}  // namespace

void Log::OpenFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        State().logger->sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& e) {
        // The failed sink was not added, so this message goes to the sinks already present.
        Error("log file {} could not be opened: {}", path, e.what());
    }
}

void Log::SetQuiet(bool quiet) {
    State().quiet = quiet;
    State().stderrSink->set_level(quiet ? spdlog::level::off : spdlog::level::trace);
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    s.listeners.emplace(s.nextId, std::move(listener));
    // Ids count up from 1 and are not reused after removal.
    return s.nextId++;
}

void Log::RemoveListener(int id) { State().listeners.erase(id); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    const auto spdLevel = level == LogLevel::Info      ? spdlog::level::info
                          : level == LogLevel::Warning ? spdlog::level::warn
                                                       : spdlog::level::err;
    // Passed as an argument, so braces inside the message are not read as format fields.
    s.logger->log(spdLevel, "{}", message);
    // Copy so a listener may remove itself while being told.
    auto listeners = s.listeners;
    for (auto& [id, l] : listeners) l(level, message);
}

}  // namespace engine
