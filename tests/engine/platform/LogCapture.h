#pragma once
// Collects the log lines written during one test, and keeps them off stderr.
#include "engine/core/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LogCapture {
public:
    LogCapture() {
        engine::Log::SetQuiet(true);
        id = engine::Log::AddListener(
            [this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~LogCapture() {
        engine::Log::RemoveListener(id);
        engine::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Of(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, text] : lines) {
            if (l == level) out.push_back(text);
        }
        return out;
    }

    std::vector<std::string> All() const {
        std::vector<std::string> out;
        for (const auto& [l, text] : lines) out.push_back(text);
        return out;
    }
    /// True when a line so far holds `part`.
    bool Holds(std::string_view part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [part](const auto& line) { return line.second.find(part) != std::string::npos; });
    }
    /// Forgets the lines so far, so a step of a test reads only its own.
    void Clear() { lines.clear(); }

private:
    int id = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};
