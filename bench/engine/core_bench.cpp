// Frame dispatch costs of the engine core: Update/LateUpdate over many nodes, waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Fills a world with 10,000 components and times either a whole step, with both update calls on
// every node, or only the pass over routines that are all asleep.
struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
    // The decay keeps the angle bounded: adding 1 and scaling by 0.999 settles towards 999.
    void LateUpdate() override { angle *= 0.999f; }
};

struct Sleeper : Component {
    void Start() override { StartCoroutine(Sleep()); }
    Routine Sleep() {
        for (;;) co_await WaitForSeconds{1000.0f};
    }
};

void BM_UpdateDispatch10kNodes(benchmark::State& state) {
    World world;
    world.RegisterScene("Bench", [](Scene& s) {
        for (int i = 0; i < 10000; ++i) s.CreateRoot("n").AddComponent<Spinner>();
    });
    world.LoadScene(0);
    // One untimed step first, so first-frame work stays out of the measurement.
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_UpdateDispatch10kNodes)->Unit(benchmark::kMillisecond);

void BM_WaitingRoutines10k(benchmark::State& state) {
    World world;
    world.RegisterScene("Bench", [](Scene& s) {
        Node& root = s.CreateRoot("root");
        for (int i = 0; i < 10000; ++i) root.AddComponent<Sleeper>();
    });
    world.LoadScene(0);
    world.Step(1.0f / 60);  // starts them all
    // Calls the routine pass directly, leaving the rest of the step out of the time.
    for (auto _ : state) world.Routines().ResumeFrame();
}
BENCHMARK(BM_WaitingRoutines10k)->Unit(benchmark::kMillisecond);

}  // namespace
