// Physics step with trigger dispatch in the two busy scenes of the game: the fishing column
// (many moving fish and a sinking hook) and the scraping board (many tile pieces and a knife),
// and the scraping board's pieces coming and going.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Counts the calls a shape's node receives, as a game behaviour would react to them.
struct Counter : Component {
    int calls = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++calls; }
    void OnTriggerStay2D(Collider2D&) override { ++calls; }
    void OnTriggerExit2D(Collider2D&) override { ++calls; }
};

// Moves its node along x at its own speed, turning at the column's walls, with a small wobble.
struct Swimmer : Component {
    float speed = 2;
    float phase = 0;
    void Update() override {
        Vec3 p = GetNode().LocalPosition();
        p.x += speed / 60;
        if (std::fabs(p.x) > 25) speed = -speed;
        phase += 1.0f / 60;
        p.y += std::sin(phase) * 0.5f / 60;
        GetNode().SetLocalPosition(p);
    }
};

struct Sinker : Component {
    void Update() override { GetNode().Translate({0, -8.0f / 60, 0}); }
};

// Sweeps its node back and forth across the board, 3 units per frame.
struct Stroke : Component {
    float x = -5, dir = 1;
    void Update() override {
        x += dir * 3;
        if (x > 5 || x < -5) dir = -dir;
        GetNode().SetLocalPosition({x, 0.1f * x, 0});
    }
};

float Lcg(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
}

Rigidbody2D& Kinematic(Node& n) {
    auto& rb = n.AddComponent<Rigidbody2D>();
    rb.SetBodyType(RigidbodyType2D::Kinematic);
    return rb;
}

void BM_FishColumn600PlusHook(benchmark::State& state) {
    World world;
    world.RegisterScene("Bench", [](Scene& s) {
        unsigned seed = 7;
        for (int i = 0; i < 600; ++i) {
            Node& fish = s.CreateRoot("fish");
            fish.SetLocalPosition({Lcg(seed) * 50 - 25, -Lcg(seed) * 1000, 0});
            Kinematic(fish);
            auto& box = fish.AddComponent<BoxCollider2D>();
            box.SetSize({1.5f, 0.6f});
            box.SetIsTrigger(true);
            auto& swim = fish.AddComponent<Swimmer>();
            swim.speed = (1.6f + Lcg(seed) * 6) * (Lcg(seed) < 0.5f ? -1.f : 1.f);
            swim.phase = Lcg(seed) * 6;
            fish.AddComponent<Counter>();
        }
        for (float y : {-200.f, -500.f, -800.f}) {  // walls on the column's sides
            for (float x : {-26.f, 26.f}) {
                Node& wall = s.CreateRoot("wall");
                wall.SetLocalPosition({x, y, 0});
                auto& box = wall.AddComponent<BoxCollider2D>();
                box.SetSize({2, 200});
                box.SetIsTrigger(true);
            }
        }
        Node& hook = s.CreateRoot("hook");
        Kinematic(hook);
        auto& circle = hook.AddComponent<CircleCollider2D>();
        circle.SetRadius(0.4f);
        circle.SetIsTrigger(true);
        hook.AddComponent<Sinker>();
        hook.AddComponent<Counter>();
    });
    world.LoadScene(0);
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_FishColumn600PlusHook)->Unit(benchmark::kMicrosecond);

constexpr int BoardColumns = 50, BoardRows = 30;

// A board of 0.2-unit tile triggers under `model`, on `layer`.
void FillBoard(Node& model, int layer) {
    for (int y = 0; y < BoardRows; ++y)
        for (int x = 0; x < BoardColumns; ++x) {
            Node& tile = model.CreateChild("tile");
            tile.SetLayer(layer);
            tile.SetLocalPosition(
                {-5 + 0.2f * static_cast<float>(x) + 0.1f, -3 + 0.2f * static_cast<float>(y) + 0.1f, 0});
            auto& box = tile.AddComponent<BoxCollider2D>();
            box.SetSize({0.2f, 0.2f});
            box.SetIsTrigger(true);
            tile.AddComponent<Counter>();
        }
}

// A knife's blade on `knife`, swept across the board by continuous detection.
void MakeKnife(Node& knife) {
    Kinematic(knife).SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    auto& blade = knife.AddComponent<BoxCollider2D>();
    blade.SetSize({0.3f, 0.1f});
    blade.SetIsTrigger(true);
    knife.AddComponent<Stroke>();
    knife.AddComponent<Counter>();
}

void BM_ScrapeBoard1500TilesAndKnife(benchmark::State& state) {
    World world;
    world.RegisterScene("Bench", [](Scene& s) {
        FillBoard(s.CreateRoot("model"), 0);
        MakeKnife(s.CreateRoot("knife"));
    });
    world.LoadScene(0);
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
}
BENCHMARK(BM_ScrapeBoard1500TilesAndKnife)->Unit(benchmark::kMicrosecond);

// Pieces coming and going by the thousand, as each fish on the board brings its own: every
// iteration builds a board of 1,500 tile triggers, runs one knife frame over it and removes it.
// As in the game, pieces have a layer of their own that meets only the knife's. Items are
// pieces, so the rate reads as pieces a second through their whole life.
void BM_PiecesComeAndGo(benchmark::State& state) {
    constexpr int PieceLayer = 9, KnifeLayer = 10;
    World world;
    world.RegisterScene("Bench", [](Scene& s) {
        Physics2D::IgnoreLayerCollision(PieceLayer, PieceLayer);
        Node& knife = s.CreateRoot("knife");
        knife.SetLayer(KnifeLayer);
        MakeKnife(knife);
    });
    world.LoadScene(0);
    auto boardLife = [&world] {
        Node& model = world.CreateNode("model");
        FillBoard(model, PieceLayer);
        world.Step(1.0f / 60);
        world.Destroy(model);
        world.Step(1.0f / 60);
    };
    boardLife();  // as in the game, each board follows one that came and went
    for (auto _ : state) boardLife();
    state.SetItemsProcessed(state.iterations() * BoardColumns * BoardRows);
}
BENCHMARK(BM_PiecesComeAndGo)->Unit(benchmark::kMillisecond);

}  // namespace
