// The scraping screen's simulation: one frame (update, physics contacts, tweens) of the largest
// model while the knife sweeps across it at 3000 pixels per second, one frame with 200 scale
// bursts alive, and a model's pieces through their whole life. No renderer is attached, so the
// figures are simulation only.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/render/Texture.h"
#include "scraping/BreakEffect.h"
#include "scraping/FishTileItem.h"
#include "scraping/KnifeMove.h"
#include "scraping/ScrapeHost.h"
#include "scraping/ScrapeModels.h"
#include "scraping/ScrapeTemplates.h"

namespace {

constexpr float Frame = 1.0f / 60;
// A 1080-pixel-high window showing a model framed at camera size 5: 108 pixels per unit.
constexpr float PixelsPerUnit = 108;
constexpr float StrokeSpeed = 3000;

// Every piece outlasts the run, so each frame does the same work: a hit, a toast check, a sound check.
class BenchHost : public ScrapeHost {
public:
    BenchHost() { Enter(scrapeScreen); }
    KnifeMove* knife = nullptr;
    engine::Node* models = nullptr;
    KnifeMove* Knife() const override { return knife; }
    void IncrementTotalValue() override {}
    void SetPieceCount(int) override {}
    int PieceDurability() const override { return durability; }
    int durability = 1 << 30;
    engine::Node* ModelParent() const override { return models; }
};

// An oval body of 512 x 256 pixels: with 64 cells across, about 1,600 scales.
std::shared_ptr<engine::Texture> Oval() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 256, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 512; ++x) {
            const float u = (x - 255.5f) / 256, v = (y - 127.5f) / 128;
            px[y * s->pitch / 4 + x] = SDL_MapRGBA(s->format, 80, 140, 200, u * u + v * v <= 1 ? 255 : 0);
        }
    return engine::Texture::FromSurface(s, "oval");
}

IKnifeConfig Knife() {
    IKnifeConfig k;
    k.id = 1;
    k.level = 1;
    k.damage = 1;
    k.speed = 4000;  // the sweep dents rather than breaks, so no piece drops out of the work
    return k;
}

// An empty scene open in `world`, quiet and seeded, as the model benches start.
void OpenBenchScene(engine::World& world) {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(5);
    world.RegisterScene("Bench", [](engine::Scene&) {});
    world.LoadScene(0);
}

// A fish of a hundred scales.
IFishConfig BenchFish() {
    IFishConfig fish;
    fish.id = 1;
    fish.type = 1;
    fish.name = "bench";
    fish.scaleCount = 100;
    return fish;
}

void BM_ScrapeFrameLargestModel(benchmark::State& state) {
    engine::World world;
    OpenBenchScene(world);
    RegisterScrapeTemplates({Knife()});
    BenchHost host;
    host.models = &world.CreateNode("modelParent");
    const IFishConfig fish = BenchFish();
    const ScaleLayout layout = PlanScales(*Oval(), ModelBodyWidth, 64);
    {
        engine::World::BuildScope scope;
        BuildScrapeModel(world.CreateNode("model", host.models), fish, layout, nullptr, nullptr);
    }
    host.knife = engine::Prefabs::Instantiate("prefab/knife/knife_1")->GetComponent<KnifeMove>();
    host.knife->config = Knife();
    for (int i = 0; i < 40; ++i) world.Step(Frame);  // past the pieces' start-up delays
    host.knife->isMoving = false;                    // the sweep sets what it would measure
    host.knife->mouseSpeed = StrokeSpeed;

    const float half = ModelBodyWidth / 2 + 1;
    const float step = StrokeSpeed / PixelsPerUnit * Frame;
    float x = -half, direction = 1;
    for (auto _ : state) {
        x += direction * step;
        if (x > half || x < -half) direction = -direction;
        host.knife->mouseDelta = {direction, 0, 0};
        host.knife->GetNode().SetPosition({x, 0.3f * std::sin(x), 0});
        world.Step(Frame);
    }
    // Hits per frame: every hit takes one durability off its piece.
    double hits = 0;
    const auto pieces = host.models->GetComponentsInChildren<FishTileItem>();
    for (const FishTileItem* piece : pieces) hits += (1 << 30) - piece->Durability();
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["hitsPerFrame"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
    engine::Prefabs::Clear();
}
BENCHMARK(BM_ScrapeFrameLargestModel)->Unit(benchmark::kMillisecond);

void BM_BreakEffectsAlive(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::World world;
    world.RegisterScene("Bench", [](engine::Scene&) {});
    world.LoadScene(0);
    RegisterScrapeTemplates({Knife()});
    engine::Node& parent = world.CreateNode("modelParent");
    const int alive = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (parent.GetComponentsInChildren<BreakEffect>().empty()) {
            state.PauseTiming();
            for (int i = 0; i < alive; ++i)
                engine::Prefabs::Instantiate(ScrapeKeys::Burst, &parent)->SetPosition({i * 0.05f, 0, 0});
            world.Step(Frame);
            state.ResumeTiming();
        }
        world.Step(Frame);
    }
    engine::Prefabs::Clear();
}
BENCHMARK(BM_BreakEffectsAlive)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

// A model's pieces from first to last: the model built and its map's scales made at start,
// the start-up delays waited out, every row swept once from the left by a knife that takes a
// scale off at its first touch (a burst each), and the model gone with what is left. Items are
// pieces, so the rate reads as pieces through their life per second, the idle frames included.
void BM_ModelPiecesBuiltScrapedAndGone(benchmark::State& state) {
    engine::World world;
    OpenBenchScene(world);
    RegisterScrapeTemplates({Knife()});
    BenchHost host;
    host.durability = 1;
    host.models = &world.CreateNode("modelParent");
    const IFishConfig fish = BenchFish();
    const ScaleLayout layout = PlanScales(*Oval(), ModelBodyWidth, CellsAcross(fish.scaleCount));
    host.knife = engine::Prefabs::Instantiate("prefab/knife/knife_1")->GetComponent<KnifeMove>();
    host.knife->config = Knife();
    host.knife->isMoving = false;
    host.knife->mouseSpeed = StrokeSpeed;

    const float half = ModelBodyWidth / 2 + 1;
    const float step = StrokeSpeed / PixelsPerUnit * Frame;
    const auto moveTo = [&](float x, float y, float direction) {
        host.knife->mouseDelta = {direction, 0, 0};
        host.knife->GetNode().SetPosition({x, y, 0});
        world.Step(Frame);
    };
    double built = 0, left = 0;
    for (auto _ : state) {
        moveTo(-half, 50, 1);  // out of the way while the model arrives
        engine::Node* model = nullptr;
        {
            engine::World::BuildScope scope;
            model = &world.CreateNode("model", host.models);
            BuildScrapeModel(*model, fish, layout, nullptr, nullptr);
        }
        for (int i = 0; i < 40; ++i) world.Step(Frame);
        built += static_cast<double>(model->GetComponentsInChildren<FishTileItem>().size());
        for (float y = -layout.body.y / 2; y <= layout.body.y / 2 + 0.5f; y += 1) {
            for (float x = -half; x <= half; x += step) moveTo(x, y, 1);
            moveTo(half, y + 50, -1);  // back to the left above the model
            moveTo(-half, y + 50, 1);
        }
        left += static_cast<double>(model->GetComponentsInChildren<FishTileItem>().size());
        engine::World::Get().Destroy(*model);
        world.Step(Frame);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(built));
    state.counters["piecesPerModel"] = benchmark::Counter(built, benchmark::Counter::kAvgIterations);
    state.counters["leftPerModel"] = benchmark::Counter(left, benchmark::Counter::kAvgIterations);
    engine::Prefabs::Clear();
}
BENCHMARK(BM_ModelPiecesBuiltScrapedAndGone)->Unit(benchmark::kMillisecond);
