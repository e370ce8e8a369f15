// One frame of a cast (update, routines, physics with trigger dispatch and the hook's wall ray,
// late update with the camera following the hook, tweens) in the water column, at 1x to 100x the
// population of the shipped species table, with the optimisation window on and off. The real
// controller casts a real hook; the hook sinks through the crowded band from 20 m to 80 m and is
// lifted back to 20 m when it gets there, so every frame sees the same kind of water.
// Each measurement times the same 120 frames of a fresh cast, and counts the heap the cast holds
// at its end against the number of creatures in the water ("bytes_a_fish").
// After the runs, a table of the frame times and the fitted exponent of cost against population.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/TextureCache.h"
#include "fishing/CameraFollow.h"
#include "fishing/FishManager.h"
#include "fishing/FishTemplates.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"
#include "fishing/HookTemplates.h"
#include "fishing/Wall.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "tables/ConfigTables.h"

namespace {

constexpr int Populations[] = {1, 3, 10, 30, 100};
constexpr float BandTop = 20, BandBottom = 80;  // metres below the rod tip

std::vector<IFishConfig> ShippedSpecies() {
    engine::Resources::SetRoot(KELPMOOR_ASSETS_DIR);
    engine::TextureCache::RegisterLoaders();  // shapes take the size of the shipped pictures
    const auto text = ResourceManager::Single().LoadTextAsset("csv/FishConfig");
    if (!text) return {};
    return ParseFishConfig(text->text, "csv/FishConfig").Value();
}

void AddWall(engine::Scene& scene, engine::Vec2 centre, engine::Vec2 size, std::vector<engine::Vec3> points) {
    engine::Node& node = scene.CreateRoot("wall");
    node.SetPosition({centre.x, centre.y, 0});
    node.SetLayer(engine::LayerMask::NameToLayer("Wall"));
    node.AddComponent<engine::BoxCollider2D>().SetSize(size);
    AttachWall(node, points);
}

// A cast that never ends on its own: a line and a clock longer than any run, room for every catch.
void CastTables(ConfigInit& config) {
    IRodConfig rod;
    rod.level = rod.id = 1;
    rod.speed = 10;
    rod.length = 1'000'000;
    rod.time = 1'000'000;
    IHookConfig hook;
    hook.level = hook.id = 1;
    hook.damage = 2;
    IHookMatConfig mat;
    mat.level = mat.id = 1;
    mat.maxFishCount = 1'000'000;
    config.rodConfigs = {rod};
    config.hookConfigs = {hook};
    config.hookMatConfigs = {mat};
}

void BuildColumn(engine::Scene& scene, const std::vector<IFishConfig>& species) {
    engine::World::BuildScope scope;
    auto& config = scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
    config.fishConfigs = species;
    CastTables(config);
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

    engine::Node& tip = scene.CreateRoot("hookPoint");
    engine::Node& deckView = scene.CreateRoot("playerCameraPos");
    deckView.SetPosition({0, 3, 0});
    engine::Node& rig = scene.CreateRoot("CameraRig");
    auto& camera = rig.CreateChild("Main Camera").AddComponent<engine::Camera>();
    camera.SetOrthographicSize(8);
    auto& follow = AttachCameraFollow(rig, camera, deckView, -12, 12);
    auto& logic = scene.CreateRoot("FishingLogic").AddComponent<FishingLogic>();
    logic.hookPoint = tip.Ref();
    logic.playerCameraPos = deckView.Ref();
    logic.cameraFollow = engine::RefTo(follow);
    logic.cameraWord = engine::RefTo(camera);
    RegisterHookTemplates(config.hookConfigs);
}

// The player record lives in a folder of its own, gone after the run.
struct ScratchRecord {
    std::filesystem::path folder;
    ScratchRecord() {
        char pattern[] = "/tmp/kelpmoor-bench-XXXXXX";
        folder = mkdtemp(pattern);
        engine::AppFolders::SetPersistentDataPath(folder);
        GameData::Single().dataMap = DataMap{};
        GameData::Single().LoadData("local", "");
        GameData::Single().dataMap.bagCapacity = 1'000'000;
    }
    ~ScratchRecord() {
        engine::AppFolders::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
    }
};

void KeepInBand(engine::Node& hook) {
    const float metres = -hook.LocalPosition().y / GameStatus::depthometer;
    if (metres > BandBottom) hook.SetLocalPosition({0, -BandTop * GameStatus::depthometer, 0});
}

// One cast, from the same seed and a fresh record each time: the column built, its fish spawned
// and started, the hook sunk to the top of the band.
struct Cast {
    ScratchRecord record;
    engine::World world;
    engine::Node* hook = nullptr;

    explicit Cast(const std::vector<IFishConfig>& species, bool optimize) {
        engine::Random::Seed(11);
        RegisterFishTemplates(species);
        world.RegisterScene("Column", [&](engine::Scene& s) { BuildColumn(s, species); });
        world.LoadScene(0);
        GameStatus::Instance->optimize = optimize;           // GameStatus turns it on when it wakes
        for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);  // spawned and started
        FishingLogic::Instance->StartFishing();
        if (Hook* h = FishingLogic::Instance->hook.Get()) hook = &h->GetNode();
        while (hook && -hook->LocalPosition().y / GameStatus::depthometer < BandTop) world.Step(1.0f / 60);
    }
};

// Every measurement times the same frames of the same cast: a long run would otherwise see its
// fish spread and sink out of the column, and the number of iterations would change what is timed.
constexpr int FramesPerCast = 120;

// Out of line, so a profiler can count exactly the timed frames
// (callgrind --toggle-collect='*TimedFrames*').
[[gnu::noinline]] void TimedFrames(Cast& cast) {
    for (int frame = 0; frame < FramesPerCast; ++frame) {
        cast.world.Step(1.0f / 60);
        KeepInBand(*cast.hook);
    }
}

void BM_CastFrame(benchmark::State& state) {
    engine::Log::SetQuiet(std::getenv("BENCH_LOG") == nullptr);
    const int multiplier = static_cast<int>(state.range(0));
    const bool optimize = state.range(1) != 0;
    std::vector<IFishConfig> species = ShippedSpecies();
    for (auto& s : species) {
        s.appear = 1;  // every species, so every run measures the same population
        s.maxCount *= multiplier;
    }
    double fish = 0, heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const std::size_t before = mallinfo2().uordblks;
            Cast cast(species, optimize);
            if (!cast.hook) {
                state.SkipWithError("the cast did not start");
                break;
            }
            fish = static_cast<double>(cast.world.FindPath("fishParent")->ChildCount());
            state.ResumeTiming();
            TimedFrames(cast);
            state.PauseTiming();
            heap = static_cast<double>(mallinfo2().uordblks - before);
        }
        state.ResumeTiming();
    }
    // Seconds per frame, beside the time of the whole cast.
    state.counters["frame"] =
        benchmark::Counter(FramesPerCast, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["fish"] = fish;
    state.counters["bytes_a_fish"] = fish > 0 ? heap / fish : 0;
    state.counters["population"] = multiplier;
    state.counters["optimize"] = optimize;
}
BENCHMARK(BM_CastFrame)
    ->ArgNames({"population", "optimize"})
    ->ArgsProduct({{std::begin(Populations), std::end(Populations)}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// The console report, then a table of frame times by population and the least-squares slope of
// log(CPU time) against log(population) for each window setting. With repetitions, each cell is
// the median of its runs.
class ScalingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            const auto pop = run.counters.find("population"), opt = run.counters.find("optimize");
            if (pop == run.counters.end() || opt == run.counters.end()) continue;
            const double micros = run.GetAdjustedCPUTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit) / FramesPerCast;
            auto& cell = times[opt->second.value != 0][static_cast<int>(pop->second.value)];
            if (median)
                cell = {micros};  // the runs' own median stands for them
            else
                cell.push_back(micros);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::map<int, double> medians[2];
        for (bool on : {true, false})
            for (auto& [p, runs] : times[on]) medians[on][p] = Median(runs);
        std::printf("\npopulation  window on (us)  window off (us)\n");
        for (int p : Populations)
            std::printf("%9dx  %13.1f  %15.1f\n", p, Lookup(medians[true], p), Lookup(medians[false], p));
        for (bool on : {true, false})
            std::printf("exponent, window %s: %.2f\n", on ? "on " : "off", Exponent(medians[on]));
    }

private:
    static double Median(std::vector<double> runs) {
        std::sort(runs.begin(), runs.end());
        const std::size_t n = runs.size();
        return n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
    }
    static double Lookup(const std::map<int, double>& series, int p) {
        const auto it = series.find(p);
        return it == series.end() ? NAN : it->second;
    }
    static double Exponent(const std::map<int, double>& series) {
        double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const auto& [p, t] : series) {
            const double x = std::log(p), y = std::log(t);
            n += 1, sx += x, sy += y, sxx += x * x, sxy += x * y;
        }
        const double d = n * sxx - sx * sx;
        return n < 2 || d == 0 ? NAN : (n * sxy - sx * sy) / d;
    }
    std::map<int, std::vector<double>> times[2];
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ScalingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
