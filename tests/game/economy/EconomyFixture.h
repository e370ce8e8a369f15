#pragma once
// The popup fixture plus what the shop, the bait panel and the counters touch: a fresh player
// record in a sandbox in the test's folder, small equipment tables (knife tiers of
// five, three hook materials), a recording advertising backend and the logs.
#include <optional>
#include <string>
#include <vector>

#include "game/Sandbox.h"
#include "game/result/ResultFixture.h"
#include "save/GameData.h"
#include "tables/ConfigInit.h"

class EconomyTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        sandbox.emplace(root / "data");
        Sandbox::LoadRecord();
        sandbox->UseAds(ads);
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
        sandbox.reset();
        AdsBridge::Instance().ads = nullptr;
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
    bool Logged(const std::string& line) const { return sandbox->log.Holds(line); }

    std::optional<Sandbox> sandbox;
    FakeAds ads;
    ConfigInit* config = nullptr;
};
