// One frame of the water column (update, routines, physics with trigger dispatch, tweens) with
// the population of the shipped species table, and with ten times as many of each species.
// The column has its two side walls and a few rocks, all with escape points; the camera rig
// hangs in the crowded shallow water, as during the first seconds of a cast.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "tables/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Random.h"
#include "tables/ConfigInit.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "startup/GameStatus.h"
#include "fishing/Wall.h"
#include "services/ResourceManager.h"
#include "fishing/FishTemplates.h"

namespace {

// Only the rig's node height matters to the fish.
struct Rig : engine::Component {};

std::vector<IFishConfig> ShippedSpecies() {
    engine::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path() / "../../assets");
    const auto text = ResourceManager::Single().LoadTextAsset("csv/FishConfig");
    if (!text) return {};
    return ParseFishConfig(text->text, "csv/FishConfig").Value();
}

void AddWall(engine::Scene& scene, engine::Vec2 centre, engine::Vec2 size, std::vector<engine::Vec3> points) {
    engine::Node& node = scene.CreateRoot("wall");
    node.SetPosition({centre.x, centre.y, 0});
    node.AddComponent<engine::BoxCollider2D>().SetSize(size);
    AttachWall(node, points);
}

void BuildColumn(engine::Scene& scene, int multiplier, float rigY) {
    std::vector<IFishConfig> species = ShippedSpecies();
    for (auto& s : species) {
        s.appear = 1;  // every species, so every run measures the same population
        s.maxCount *= multiplier;
    }
    RegisterFishTemplates(species);

    engine::World::BuildScope scope;
    scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>().fishConfigs = species;
    scene.CreateRoot("GameStatus").AddComponent<GameStatus>();
    engine::Node& parent = scene.CreateRoot("fishParent");
    scene.CreateRoot("FishManager").AddComponent<FishManager>().fishParent = parent.Ref();

    for (float side : {-1.0f, 1.0f}) {
        std::vector<engine::Vec3> points;
        for (float y = -10; y > -470; y -= 20) points.push_back({side * 20, y, 0});
        AddWall(scene, {side * 28, -235}, {6, 470}, points);
    }
    for (float y : {-40.0f, -120.0f, -210.0f, -330.0f})
        for (float side : {-1.0f, 1.0f})
            AddWall(scene, {side * 21, y}, {8, 3}, {{side * 15, y + 4, 0}, {side * 15, y - 4, 0}});

    engine::Node& rig = scene.CreateRoot("CameraRig");
    rig.SetPosition({0, rigY, 0});
    auto& follow = rig.AddComponent<Rig>();
    auto& logic = scene.CreateRoot("FishingLogic").AddComponent<FishingLogic>();
    logic.cameraFollow = follow.RefAs(static_cast<engine::Component*>(&follow));
}

void BM_WaterColumn(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(11);
    const int multiplier = static_cast<int>(state.range(0));
    const bool optimize = state.range(1) != 0;
    engine::World world;
    world.RegisterScene("Column", [&](engine::Scene& s) { BuildColumn(s, multiplier, -10); });
    world.LoadScene(0);
    // GameStatus turns the window on when it wakes; the worst case turns it off again.
    GameStatus::Instance->optimize = optimize;
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);  // spawned, started, first turns done
    for (auto _ : state) world.Step(1.0f / 60);
    state.counters["fish"] = static_cast<double>(world.FindPath("fishParent")->ChildCount());
}
BENCHMARK(BM_WaterColumn)
    ->ArgNames({"population", "optimize"})
    ->Args({1, 1})
    ->Args({10, 1})
    ->Args({1, 0})
    ->Args({10, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
