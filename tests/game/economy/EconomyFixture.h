#pragma once
// The popup fixture plus what the shop, the bait panel and the counters touch: a fresh player
// record in the test's folder on a fixed wall clock, small equipment tables (knife tiers of
// five, three hook materials), a recording advertising backend and the logs.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/WallClock.h"
#include "game/result/ResultFixture.h"
#include "save/GameData.h"
#include "services/EventManager.h"
#include "tables/ConfigInit.h"

class EconomyTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        engine::AppFolders::SetPersistentDataPath(root / "data");
        engine::WallClock::SetSimulated(engine::WallClock::ParseClock("2024-05-03 10:00:00"));
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { logs.emplace_back(line); });
        EventManager::Single().EventDic.clear();
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        AdsBridge::Instance().ads = &ads;
        engine::World::BuildScope scope;
        config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
        for (int level = 1; level <= 10; ++level) {
            config->knifeConfigs.push_back(Level<IKnifeConfig>(level, (level + 4) / 5, 10 * level, 10));
            config->rodConfigs.push_back(Level<IRodConfig>(level, (level + 4) / 5, 20 * level, 10));
            config->hookConfigs.push_back(Level<IHookConfig>(level, (level + 4) / 5, 30 * level, 10));
        }
        for (int level = 1; level <= 3; ++level)
            config->hookMatConfigs.push_back(Level<IHookMatConfig>(level, level, 40 * level, 3));
        config->inited = true;
    }
    void TearDown() override {
        AdsBridge::Instance().Unbind(&ads);
        AdsBridge::Instance().ads = nullptr;
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        engine::WallClock::UseSystemTime();
        engine::AppFolders::SetPersistentDataPath({});
        EventManager::Single().EventDic.clear();
        PopupTest::TearDown();
    }

    template <typename Record>
    static Record Level(int level, int id, int price, int maxLevel) {
        Record r;
        r.level = level;
        r.id = id;
        r.price = price;
        r.maxLevel = maxLevel;
        return r;
    }
    static GameData& Data() { return GameData::Single(); }
    /// The record as a restart would read it back.
    static DataMap Saved() {
        const DataMap now = GameData::Single().dataMap;
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        DataMap saved = GameData::Single().dataMap;
        GameData::Single().dataMap = now;
        return saved;
    }
    std::string TextAt(const std::string& path) const {
        const engine::Node* node = world.FindPath(path);
        const auto* label = node ? node->GetComponent<engine::Text>() : nullptr;
        return label ? label->GetText() : "<no label " + path + ">";
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : logs)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    FakeAds ads;
    ConfigInit* config = nullptr;
    std::vector<std::string> logs;
    int logId = 0;
};
