// Parsing all nine shipped tables, as start-up does (target: well under 5 ms in total).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tables/ConfigTables.h"

namespace {

// The shipped tables sit in the source tree two folders above this file.
std::string Table(const char* name) {
    // `__FILE__` is the path as the compiler received it, so a relative one resolves against the
    // directory the benchmark is run from. Table("Config") reads assets/csv/Config.txt.
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../../assets/csv" / (std::string(name) + ".txt");
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    // A file that did not open adds nothing here, so the caller gets an empty string and no error.
    s << in.rdbuf();
    return s.str();
}

void BM_ParseAllTables(benchmark::State& state) {
    // The texts are read once, ahead of the timed loop, so disk access stays out of the
    // measurement.
    const std::string config = Table("Config"), fish = Table("FishConfig"), customers = Table("CustomerConfig"),
                      knives = Table("KnifeConfig"), rods = Table("RodConfig"), hooks = Table("HookConfig"),
                      mats = Table("HookMatConfig"), stars = Table("StarRewardConfig"), props = Table("PropConfig");
    if (fish.empty() || !ParseFishConfig(fish, "csv/FishConfig").Ok()) {
        state.SkipWithError("shipped tables not found or defective");
        // SkipWithError only marks the run as failed; the return is what keeps the loop from
        // running.
        return;
    }
    for (auto _ : state) {
        // DoNotOptimize keeps the compiler from dropping a parse whose result nobody reads.
        benchmark::DoNotOptimize(ParseConfig(config, "csv/Config"));
        benchmark::DoNotOptimize(ParseFishConfig(fish, "csv/FishConfig"));
        benchmark::DoNotOptimize(ParseCustomerConfig(customers, "csv/CustomerConfig"));
        benchmark::DoNotOptimize(ParseKnifeConfig(knives, "csv/KnifeConfig"));
        benchmark::DoNotOptimize(ParseRodConfig(rods, "csv/RodConfig"));
        benchmark::DoNotOptimize(ParseHookConfig(hooks, "csv/HookConfig"));
        benchmark::DoNotOptimize(ParseHookMatConfig(mats, "csv/HookMatConfig"));
        benchmark::DoNotOptimize(ParseStarRewardConfig(stars, "csv/StarRewardConfig"));
        benchmark::DoNotOptimize(ParsePropConfig(props, "csv/PropConfig"));
    }
}
// One iteration covers all nine parses, so the 5 ms target reads as 5000 in this unit.
BENCHMARK(BM_ParseAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
