#pragma once
// What a game test that touches the player record begins from: an empty data folder, the wall
// clock at a fixed morning, the log captured (and kept off stderr), no event listeners and a new
// player record in memory. Everything goes back when it goes, so no test sees another's.
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "platform/AdsBridge.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "save/GameData.h"
#include "services/EventManager.h"

class Sandbox {
public:
    static constexpr const char* Morning = "2024-05-03 10:00:00";

    /// In a data folder of its own.
    Sandbox() : own(std::in_place), folder(own->Path()) { Enter(); }
    /// In `dataFolder`, for fixtures whose folder holds the assets too.
    explicit Sandbox(std::filesystem::path dataFolder) : folder(std::move(dataFolder)) { Enter(); }
    ~Sandbox() {
        if (ads) AdsBridge::Instance().Unbind(ads);
        engine::WallClock::UseSystemTime();
        engine::AppFolders::SetPersistentDataPath({});
        EventManager::Single().EventDic.clear();
        if (preferences) engine::Preferences::Save();  // nothing pending for the next test's store
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::filesystem::path& Folder() const { return folder; }
    static void SetClock(const char* local) { engine::WallClock::SetSimulated(engine::WallClock::ParseClock(local)); }
    /// The player record read from the data folder, as start-up makes it.
    static void LoadRecord() { GameData::Single().LoadData("local", ""); }
    /// A preferences store in the data folder, saved when the sandbox goes.
    void OpenPreferences() {
        engine::Preferences::Open(folder / "prefs.json");
        preferences = true;
    }
    /// Advertisements go to `backend` until the sandbox goes.
    void UseAds(IAdsBridge& backend) {
        ads = &backend;
        AdsBridge::Instance().ads = ads;
    }

    LogCapture log;

private:
    void Enter() {
        engine::AppFolders::SetPersistentDataPath(folder);
        SetClock(Morning);
        EventManager::Single().EventDic.clear();
        GameData::Single().dataMap = DataMap{};
        GameData::Single().dataPath.clear();
    }

    std::optional<TempFolder> own;
    std::filesystem::path folder;
    bool preferences = false;
    IAdsBridge* ads = nullptr;
};
