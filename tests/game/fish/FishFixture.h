#pragma once
// A world with the species table, the spawner and its fish parent, for the tests of the water
// column. Draws are seeded; errors are collected instead of printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "fishing/FishBase.h"
#include "fishing/FishManager.h"
#include "fishing/FishTemplates.h"
#include "tables/ConfigInit.h"

class FishWorldTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Random::Seed(20240611);
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            // Pictures are made by the asset build, which the logic tests do without.
            if (level != engine::LogLevel::Info && line.find("Image/") == std::string_view::npos)
                problems.emplace_back(line);
        });
        engine::World::BuildScope scope;
        config = &world.CreateNode("ConfigInit").AddComponent<ConfigInit>();
        manager = &world.CreateNode("FishManager").AddComponent<FishManager>();
        parent = &world.CreateNode("fishParent");
        manager->fishParent = parent->Ref();
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        WorldTest::TearDown();
    }

    static IFishConfig Species(int id, int type = 1, int minDepth = 20, int maxDepth = 30, int maxCount = 3,
                               float appear = 1, int hp = 3) {
        IFishConfig f;
        f.id = id;
        f.type = type;
        f.name = "species_" + std::to_string(id);
        f.hp = hp;
        f.size = 1;
        f.minDepth = minDepth;
        f.maxDepth = maxDepth;
        f.maxCount = maxCount;
        f.appear = appear;
        return f;
    }
    /// Puts `species` in the table and registers their templates.
    void UseSpecies(const std::vector<IFishConfig>& species) {
        config->fishConfigs = species;
        RegisterFishTemplates(species);
    }
    /// One individual of a registered species, made by the spawner, at `at` (world units).
    template <typename T>
    T& Make(const IFishConfig& species, engine::Vec3 at) {
        FishBase* made = manager->CreateFish(species);
        EXPECT_NE(made, nullptr);
        made->GetNode().SetPosition(at);
        return *dynamic_cast<T*>(made);
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : problems)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    ConfigInit* config = nullptr;
    FishManager* manager = nullptr;
    engine::Node* parent = nullptr;
    std::vector<std::string> problems;
    int logId = 0;
};
