#pragma once
// What start-up tests begin from: an empty data folder, the wall clock at a fixed morning, an
// assets root, and no player record in memory. Everything is put back when it goes.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/WallClock.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"

class FreshInstall {
public:
    explicit FreshInstall(const std::filesystem::path& assets) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelpmoor-start-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::AppFolders::SetPersistentDataPath(folder);
        engine::WallClock::SetSimulated(engine::WallClock::ParseClock("2024-05-03 10:00:00"));
        engine::Resources::SetRoot(assets);
        ResourceManager::Single().Dispose();
        engine::Log::SetQuiet(true);
        GameData::Single().dataMap = DataMap{};
        GameData::Single().dataPath.clear();
    }
    ~FreshInstall() {
        engine::Log::SetQuiet(false);
        engine::WallClock::UseSystemTime();
        engine::AppFolders::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
    }
    FreshInstall(const FreshInstall&) = delete;
    FreshInstall& operator=(const FreshInstall&) = delete;

    std::filesystem::path folder;
};
