// One frame of the tween phase with many node moves running at once.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

void BM_TweenPhaseNodeMoves(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    world.RegisterScene("Bench", [](engine::Scene&) {});
    world.LoadScene(0);
    auto& parent = world.CreateNode("school");
    for (int i = 0; i < count; ++i) {
        auto& fish = world.CreateNode("fish", &parent);
        fish.SetLocalPosition({static_cast<float>(i % 50), static_cast<float>(i / 50), 0});
        // Back and forth forever, so every tween is running in every measured frame.
        engine::Tweens::Move(fish, {static_cast<float>(i % 50) + 5, static_cast<float>(i / 50) - 3, 0}, 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    if (engine::Tweens::ActiveCount() != count) state.SkipWithError("tweens stopped during the run");
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(BM_TweenPhaseNodeMoves)->Arg(5000)->Unit(benchmark::kMicrosecond);
