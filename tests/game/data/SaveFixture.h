#pragma once
// A sandbox per test with a preferences store in its data folder: the record files of a test
// are its own, on a fixed clock, with the log captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/Sandbox.h"
#include "save/GameData.h"

class SaveFixture : public ::testing::Test {
protected:
    SaveFixture() { sandbox.OpenPreferences(); }

    static void SetClock(const char* local) { Sandbox::SetClock(local); }
    std::filesystem::path File(const std::string& name) const { return sandbox.Folder() / name; }
    std::vector<std::string> Errors() const { return sandbox.log.Of(engine::LogLevel::Error); }
    std::vector<std::string> Infos() const { return sandbox.log.Of(engine::LogLevel::Info); }
    bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Sandbox sandbox;
};
