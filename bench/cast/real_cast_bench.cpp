// Frames of a real cast in the real game, headless and in this process: the same start-up,
// scenes and screens as `kelpmoor --headless`, the cast started by pressing the action button,
// at 1x and 10x the shipped population (the fish table's maxCount column multiplied, in an
// assets root of links to the built assets). One iteration is 120 frames of a fresh game's
// first cast; the start-up and the cast itself are outside the timing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SimSession.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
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

// The game, started headless to the deck through the simulator's session, at the window's
// frame time.
struct Game {
    SimSession session;

    explicit Game(const Scratch& scratch) : session(Settings(scratch), "2026-03-01 09:00:00") {
        // Neither bait nor bag room can cut the timed cast short.
        GameData::Single().dataMap.bait = 1'000'000;
        GameData::Single().dataMap.bagCapacity = 1'000'000;
    }
    static SimSettings Settings(const Scratch& scratch) {
        ResourceManager::Single().Dispose();  // the tables of the last run's root are cached
        return {.dataDir = scratch.data, .assets = scratch.assets, .seed = 11, .fixedDt = 1.0f / 60};
    }
    bool Ok(const std::string& command) { return session.Ok(command); }
    bool Casting() {
        const engine::Node* result = session.World().FindPath("Canvas/ResultView/content");
        return !(result && result->ActiveInHierarchy());
    }
    bool Fishing() { return session.Do("state status").find("\"isFishing\":true") != std::string::npos; }
    // From the deck: the cast, a second into its sinking.
    bool Cast() {
        return Ok("until MainView/mainPanel/action timeout 10") && Ok("wait 0.5") &&
               Ok("click MainView/mainPanel/action") && Ok("wait 1") && Fishing();
    }
};

// Every measurement times the same frames of the same cast: the game started afresh from the
// same seed, cast, and run for this many frames. A long run would otherwise time frames deeper
// in the water, or of a later cast, the more iterations it took.
constexpr int FramesPerCast = 120;

// One driver command for all of them: the timing holds the game's frames, not the parsing of
// a command and a look for the result screen between every two. Out of line, so a profiler can
// count exactly these frames (callgrind --toggle-collect='*TimedFrames*').
[[gnu::noinline]] bool TimedFrames(Game& game) { return game.Ok("frames " + std::to_string(FramesPerCast)); }

void BM_RealCast(benchmark::State& state) {
    engine::Log::SetQuiet(std::getenv("BENCH_LOG") == nullptr);
    const int multiplier = static_cast<int>(state.range(0));
    double fish = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const Scratch scratch(multiplier);  // no save of the last measurement's game
            Game game(scratch);
            if (!game.session.ok() || !game.Cast()) {
                state.SkipWithError(game.session.ok() ? "the cast did not start" : game.session.Error().c_str());
                break;
            }
            if (const engine::Node* parent = game.session.World().FindPath("**/fishParent"))
                fish = parent->ChildCount();
            state.ResumeTiming();
            const bool ran = TimedFrames(game);
            state.PauseTiming();
            if (!ran || !game.Casting()) {
                state.SkipWithError("the cast ended before its frames were timed");
                break;
            }
        }
        state.ResumeTiming();
    }
    // Seconds per frame, beside the time of the whole cast.
    state.counters["frame"] =
        benchmark::Counter(FramesPerCast, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["fish"] = fish;
    state.counters["population"] = multiplier;
}
// A fresh game a measurement: a dozen casts make one, whatever the frame costs.
BENCHMARK(BM_RealCast)->ArgName("population")->Arg(1)->Arg(10)->Iterations(12)->Unit(benchmark::kMicrosecond);

}  // namespace
