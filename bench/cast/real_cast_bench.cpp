// Frames of a real cast in the real game, headless and in this process: the same start-up,
// scenes and screens as `kelpmoor --headless`, the cast started by pressing the action button,
// at 1x and 10x the shipped population (the fish table's maxCount column multiplied, in an
// assets root of links to the built assets). One iteration is one frame of a cast; a cast that
// ends is closed and the next one started outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "GameSetup.h"
#include "economy/MainView.h"
#include "engine/app/Application.h"
#include "engine/app/DriverWiring.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/Tile.h"
#include "engine/ui/UiSystem.h"
#include "platform/SDK.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"

namespace fs = std::filesystem;

namespace {

// The fish table with every species' maxCount (column 12) times `multiplier`.
std::string Multiplied(const fs::path& table, int multiplier) {
    std::ifstream in(table);
    std::string out, line;
    for (bool header = true; std::getline(in, line); header = false) {
        if (header || line.empty()) {
            out += line + "\n";
            continue;
        }
        std::istringstream cells(line);
        std::string cell, row;
        for (int column = 0; std::getline(cells, cell, ','); ++column) {
            if (column == 12) cell = std::to_string(std::atoi(cell.c_str()) * multiplier);
            row += (column ? "," : "") + cell;
        }
        out += row + "\n";
    }
    return out;
}

// A scratch folder: an assets root like the built one with the multiplied fish table, and a
// save folder.
struct Scratch {
    fs::path folder, assets, data;
    explicit Scratch(int multiplier) {
        char pattern[] = "/tmp/kelpmoor-cast-bench-XXXXXX";
        folder = mkdtemp(pattern);
        assets = folder / "assets";
        data = folder / "data";
        fs::create_directories(assets / "csv");
        fs::create_directories(data);
        const fs::path built = KELPMOOR_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(built))
            if (entry.path().filename() != "csv") fs::create_symlink(entry.path(), assets / entry.path().filename());
        for (const auto& entry : fs::directory_iterator(built / "csv"))
            if (entry.path().filename() != "FishConfig.txt")
                fs::create_symlink(entry.path(), assets / "csv" / entry.path().filename());
        std::ofstream(assets / "csv" / "FishConfig.txt") << Multiplied(built / "csv" / "FishConfig.txt", multiplier);
    }
    ~Scratch() { fs::remove_all(folder); }
};

// The game, started headless to the deck.
struct Game {
    engine::World world;
    engine::Renderer renderer;
    std::optional<engine::InputSystem> input;
    std::optional<engine::UiSystem> ui;
    std::optional<engine::Application> app;
    std::optional<engine::Driver> driver;
    std::string error;

    explicit Game(const Scratch& scratch) {
        engine::WallClock::SetSimulated(engine::WallClock::ParseClock("2026-03-01 09:00:00"));
        engine::Random::Seed(11);
        engine::Resources::SetRoot(scratch.assets);
        ResourceManager::Single().Dispose();  // the tables of the last run's root are cached
        engine::AppFolders::SetPersistentDataPath(scratch.data);
        GameData::Single().dataMap = DataMap{};
        GameData::Single().dataPath.clear();
        engine::Preferences::Open(scratch.data / engine::Preferences::DefaultFileName);
        engine::Audio::Init();
        if (!renderer.Init({.headless = true, .width = 1280, .height = 720}, error)) return;
        engine::Tile::RegisterLoader();
        input.emplace();
        ui.emplace();
        RegisterGame(world);
        app.emplace(engine::AppSettings{.headless = true});
        SetAdsMode("none");
        SetDebugCommands(false);
        world.LoadScene(0);
        driver.emplace(*app, engine::MakeDriverHooks());
        if (!Ok("until MainView/mainPanel/action timeout 30")) error = "the game did not reach the deck";
        // Bait and room for as many casts as a run takes.
        GameData::Single().dataMap.bait = 1'000'000;
        GameData::Single().dataMap.bagCapacity = 1'000'000;
    }
    ~Game() {
        driver.reset();
        app.reset();
        ui.reset();
        input.reset();
        engine::Driver::ClearStateFields();
        engine::Audio::Shutdown();
    }
    bool Ok(const std::string& command) { return driver->Execute(command).value_or("ok").rfind("ok", 0) == 0; }
    bool Casting() const {
        const engine::Node* result = world.FindPath("Canvas/ResultView/content");
        return !(result && result->ActiveInHierarchy());
    }
    bool Fishing() {
        return driver->Execute("state status").value_or("").find("\"isFishing\":true") != std::string::npos;
    }
    // From the deck or a finished cast's result: the next cast, a second into its sinking.
    bool Cast() {
        if (!Casting() && !(Ok("until Canvas/ResultView/**/btnOK timeout 10") &&
                            Ok("click Canvas/ResultView/**/btnOK") && Ok("wait 1")))
            return false;
        return Ok("until MainView/mainPanel/action timeout 10") && Ok("wait 0.5") &&
               Ok("click MainView/mainPanel/action") && Ok("wait 1") && Fishing();
    }
};

void BM_RealCast(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetQuiet(std::getenv("BENCH_LOG") == nullptr);
    const int multiplier = static_cast<int>(state.range(0));
    Scratch scratch(multiplier);
    Game game(scratch);
    if (!game.error.empty() || !game.Cast()) {
        state.SkipWithError(game.error.empty() ? "the cast did not start" : game.error.c_str());
        return;
    }
    int casts = 1;
    for (auto _ : state) {
        game.Ok("frames 1");
        if (game.Casting()) continue;
        state.PauseTiming();
        if (!game.Cast()) {
            state.SkipWithError("the next cast did not start");
            break;
        }
        ++casts;
        state.ResumeTiming();
    }
    state.counters["casts"] = casts;
    if (const engine::Node* fish = game.world.FindPath("**/fishParent")) state.counters["fish"] = fish->ChildCount();
    state.counters["population"] = multiplier;
}
BENCHMARK(BM_RealCast)->ArgName("population")->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
