// Saving the player record, as every screen does after its changes: JSON, AES, Base64, the
// backup link, the atomic replace with its flushes, and the preferences flush.
// Target: under 5 ms for a record with 500 fish in the bag and 500 pieces of meat.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "platform/DataCenter.h"
#include "save/GameData.h"
#include "services/Encryption.h"

namespace {

void BM_SaveData(benchmark::State& state) {
    char pattern[] = "/tmp/kelpmoor-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    engine::AppFolders::SetPersistentDataPath(folder);
    engine::Preferences::Open(folder / "prefs.json");
    engine::Log::SetQuiet(true);

    GameData& data = GameData::Single();
    data.dataMap = DataMap{};  // the benchmark runs several times in one process
    data.LoadData("bench", "");
    for (int i = 0; i < 500; ++i) {
        data.AddFish(11001 + i % 26);
        data.AddMeat(11001 + i % 26, 10 + i % 40);
    }
    int round = 0;
    for (auto _ : state) {
        data.AddMoney(1);
        if (state.range(0)) DataCenter::SetInt("TouristKey", ++round);  // the preferences file is rewritten too
        if (!data.SaveData()) state.SkipWithError("save failed");
    }
    engine::Log::SetQuiet(false);
    engine::AppFolders::SetPersistentDataPath({});
    std::filesystem::remove_all(folder);
}
// Arg 0: the settings did not change (most saves); 1: they did, so two files are flushed.
BENCHMARK(BM_SaveData)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The part of a save that is ours to make fast: the record to its file text.
void BM_RecordToFileText(benchmark::State& state) {
    DataMap record;
    for (int i = 0; i < 500; ++i) {
        record.unscaledFishes.push_back(FishData{.id = 11001 + i % 26});
        record.scaledFishes.push_back(FishData{.id = 11001 + i % 26, .value = 10 + i % 40});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(En_Decryption::Encryption::AESEncryption(record.ToJsonText(), "kpm7Tide3Qx"));
    }
}
BENCHMARK(BM_RecordToFileText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
