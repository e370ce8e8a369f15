// The counter's two busiest frames, simulation only (update, tweens, physics; no drawing):
//   BM_DeckCounterFrame  a customer bobbing as it eats, a piece of food and five payments
//                        (30 coins) in flight, each thrown again as it lands;
//   BM_BarnacleFrame     the barnacle screen open on the customer with the largest model (the
//                        most barnacles) while the knife sweeps back and forth across it.
// Pictures and tables come from the build's assets root.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "common/ShippedTable.h"
#include "customers/CustomerManager.h"
#include "customers/CustomerTemplates.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Random.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "save/GameData.h"
#include "scraping/FishScalesTilemap.h"
#include "scraping/HelpView.h"
#include "scraping/HelpViewBuilder.h"
#include "scraping/ScrapeTemplates.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "tables/ConfigTables.h"

namespace {

constexpr float Frame = 1.0f / 60;

// The queue with the shipped tables and templates, its saved customer `sortId` restored.
void BuildCounter(engine::Scene& scene, int sortId) {
    engine::Resources::SetRoot(KELPMOOR_ASSETS_DIR);
    engine::TextureCache::RegisterLoaders();
    const auto customers = Shipped("csv/CustomerConfig", ParseCustomerConfig);
    const auto knives = Shipped("csv/KnifeConfig", ParseKnifeConfig);
    RegisterCustomerTemplates(customers);
    RegisterScrapeTemplates(knives);
    GameData::Single().dataMap = DataMap{};
    GameData::Single().dataMap.custId = sortId;
    GameData::Single().dataMap.customerMaxIndex = sortId;

    engine::World::BuildScope scope;
    auto& config = scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
    config.customerConfigs = customers;
    config.knifeConfigs = knives;
    scene.CreateRoot("GameStatus").AddComponent<GameStatus>();
    engine::Node& parent = scene.CreateRoot("customerParent");
    parent.SetPosition({11.2f, -0.6f, 0});
    engine::Node& start = scene.CreateRoot("startFeed");
    start.SetPosition({5.6f, 2.7f, 0});
    auto& queue = scene.CreateRoot("CustomerManager").AddComponent<CustomerManager>();
    queue.customerParent = parent.Ref();
    queue.startFeed = start.Ref();
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Node& scrapeParent = scene.CreateRoot("scrapeParent");
    scrapeParent.SetPosition({1000, 1000, 0});
    BuildHelpView(canvas, scrapeParent);
}

// `object` flies from `from` to `to` on the throw's curve and starts again each time it lands.
void Loop(engine::Node& object, engine::Vec3 from, engine::Vec3 to, float offset) {
    const engine::Vec3 middle{(from.x + to.x) / 2, std::max(from.y, to.y) + CustomerManager::ThrowArc, 0};
    engine::Tweens::Path(object, {from, middle, to}, CustomerManager::ThrowSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(offset)
        .SetLoops(-1)
        .SetUpdate(true);
}

void BM_DeckCounterFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(3);
    engine::World world;
    world.RegisterScene("Counter", [](engine::Scene& s) { BuildCounter(s, 1); });
    world.LoadScene(0);
    world.Step(Frame);
    CustomerManager& queue = *CustomerManager::Instance;
    const engine::Vec3 hand = queue.startFeed->Position();
    const engine::Vec3 mouth = queue.customer->feedPos->Position();
    engine::Node* food = engine::Prefabs::Instantiate("prefab/other/food_2", &queue.GetNode());
    Loop(*food, hand, mouth, 0);
    for (int i = 0; i < 5; ++i)
        Loop(*engine::Prefabs::Instantiate("prefab/other/money", &queue.GetNode()), mouth, hand, 0.1f * i);
    int frame = 0;
    for (auto _ : state) {
        // A bite every quarter second keeps the eating bob going.
        if (frame++ % 15 == 0) queue.customer->GetFood();
        world.Step(Frame);
    }
    int coins = 0;
    for (engine::Node* child : queue.GetNode().Children()) coins += child->Name() == "money" ? child->ChildCount() : 0;
    state.counters["coins"] = coins;
}
BENCHMARK(BM_DeckCounterFrame)->Unit(benchmark::kMicrosecond);

void BM_BarnacleFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Random::Seed(3);
    engine::Screen::SetSize(1920, 1080);
    engine::World world;
    engine::InputSystem input;
    engine::UiSystem ui;
    // Sort 12, the blue whale: the largest barnacle debt, so the most barnacles.
    world.RegisterScene("Counter", [](engine::Scene& s) { BuildCounter(s, 12); });
    world.LoadScene(0);
    world.Step(Frame);
    HelpView& view = *HelpView::Instance;
    view.Show();
    for (int i = 0; i < 30; ++i) world.Step(Frame);  // the model is in and framed
    view.PointDown();
    float x = 0;
    for (auto _ : state) {
        if (view.CleanedShare() > 0.9f) {  // a fresh crust, so every frame has barnacles to hit
            state.PauseTiming();
            view.Hide();
            view.Show();
            for (int i = 0; i < 30; ++i) world.Step(Frame);
            view.PointDown();
            state.ResumeTiming();
        }
        // Back and forth across the middle at about 1500 pixels per second.
        x += 0.05f;
        engine::Input::QueuePointer(engine::PointerAction::Move, engine::MousePointerId,
                                    {960 + 600 * std::sin(x), 540 + 200 * std::sin(x * 0.37f)});
        world.Step(Frame);
    }
    const FishScalesTilemap* map = view.nowCustomerObj ? view.nowCustomerObj->fishScalesTilemap.Get() : nullptr;
    state.counters["barnacles"] = map ? map->count : 0;
    state.counters["cleaned_pct"] = view.CleanedShare() * 100;
}
BENCHMARK(BM_BarnacleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
