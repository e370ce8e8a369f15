#pragma once
// A fresh persistent data folder, preferences store and simulated clock per test, with the
// log captured, and the player record reset to a new one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "save/GameData.h"
#include "services/EventManager.h"

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/kelpmoor-save-XXXXXX";
        folder = mkdtemp(pattern);
        engine::AppFolders::SetPersistentDataPath(folder);
        engine::Preferences::Open(folder / "prefs.json");
        SetClock("2024-05-03 10:00:00");
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : infos).emplace_back(line);
        });
        GameData::Single().dataMap = DataMap{};
        EventManager::Single().EventDic.clear();
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        engine::WallClock::UseSystemTime();
        engine::AppFolders::SetPersistentDataPath({});
        EventManager::Single().EventDic.clear();
        engine::Preferences::Save();  // nothing pending for the next test's store
        std::filesystem::remove_all(folder);
    }

    static void SetClock(const char* local) { engine::WallClock::SetSimulated(engine::WallClock::ParseClock(local)); }
    std::filesystem::path File(const std::string& name) const { return folder / name; }
    bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    int logId = 0;
};
