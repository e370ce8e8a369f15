#pragma once
// Collects the log lines written during one test, and keeps them off stderr.
#include "engine/core/Log.h"

#include <string>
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

private:
    int id = 0;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};
