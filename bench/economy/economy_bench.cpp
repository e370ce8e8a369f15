// The economy's two heaviest moments, simulation only (no drawing):
//   BM_AlbumOpen          the album opened on a record holding every species, perfect and
//                         caught, with every star box open: the tab of fish built from scratch
//                         (cards, stars, boxes) and laid out in one frame;
//   BM_CountersFrame      one frame while all four stock counters count and pop at once.
// Tables and pictures come from the build's assets root.
#include <benchmark/benchmark.h>

#include "collection/AlbumView.h"
#include "collection/AlbumViewBuilder.h"
#include "common/ShippedTable.h"
#include "economy/MoneyItem.h"
#include "economy/MoneyItemMax.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "save/GameData.h"
#include "services/EventManager.h"
#include "services/ResourceManager.h"
#include "tables/ConfigInit.h"
#include "tables/ConfigTables.h"

namespace {

constexpr float Frame = 1.0f / 60;

void BuildAlbum(engine::Scene& scene) {
    engine::Resources::SetRoot(KELPMOOR_ASSETS_DIR);
    engine::TextureCache::RegisterLoaders();
    engine::World::BuildScope scope;
    auto& config = scene.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
    config.fishConfigs = Shipped("csv/FishConfig", ParseFishConfig);
    config.starRewardConfigs = Shipped("csv/StarRewardConfig", ParseStarRewardConfig);
    config.propConfigs = Shipped("csv/PropConfig", ParsePropConfig);
    DataMap& record = GameData::Single().dataMap;
    record = DataMap{};
    for (const IFishConfig& species : config.fishConfigs) {
        record.albums.push_back(species.id);
        record.prefect.push_back(species.id);
        record.stars += species.star;
    }
    for (const IStarRewardConfig& box : config.starRewardConfigs) record.starBoxs.push_back(box.id);
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildAlbumView(canvas);
}

void BM_AlbumOpen(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    engine::Screen::SetSize(1920, 1080);
    engine::World world;
    engine::UiSystem ui;
    world.RegisterScene("Album", BuildAlbum);
    world.LoadScene(0);
    world.Step(Frame);
    AlbumView& album = *AlbumView::Instance;
    for (auto _ : state) {
        album.Show();
        world.Step(Frame);  // layout of the new cards, the old ones removed
        state.PauseTiming();
        album.HideWithoutAnim();
        world.Step(Frame);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(album.objs.size());
    state.counters["boxes"] = static_cast<double>(album.boxs.size());
}
BENCHMARK(BM_AlbumOpen)->Unit(benchmark::kMillisecond);

template <typename Counter>
void AddCounter(engine::Node& canvas, const char* name, GameConfig::MoneyType type) {
    engine::Node& node = canvas.CreateChild(name);
    auto& label = node.AddComponent<engine::Text>();
    auto& counter = node.AddComponent<Counter>();
    counter.mType = type;
    counter.numLabel = RefTo(label);
}

void BuildCounters(engine::Scene& scene) {
    engine::World::BuildScope scope;
    engine::Node& canvas = scene.CreateRoot("Canvas");
    canvas.AddComponent<engine::Canvas>();
    AddCounter<MoneyItem>(canvas, "money", GameConfig::MoneyType::Money);
    AddCounter<MoneyItem>(canvas, "bait", GameConfig::MoneyType::Bait);
    AddCounter<MoneyItemMax>(canvas, "fish", GameConfig::MoneyType::FishCount);
    AddCounter<MoneyItemMax>(canvas, "meat", GameConfig::MoneyType::FishMeatCount);
}

// Every stock changes, so all four counters start counting.
void ChangeEverything(int round) {
    GameData& data = GameData::Single();
    data.dataMap.unscaledFishes.assign(round % 2 ? 40 : 3, FishData{.id = 11001});
    data.dataMap.scaledFishes.assign(round % 2 ? 2 : 30, FishData{.id = 11001, .value = 9});
    data.dataMap.bait = round % 2 ? 50 : 4;
    data.AddMoney(round % 2 ? 123456 : -123456);
}

void BM_CountersFrame(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    EventManager::Single().EventDic.clear();
    GameData::Single().dataMap = DataMap{};
    GameData::Single().dataMap.bagCapacity = 50;
    engine::World world;
    world.RegisterScene("Counters", BuildCounters);
    world.LoadScene(0);
    world.Step(Frame);
    int round = 0;
    int frame = 0;
    for (auto _ : state) {
        // A count lasts 30 frames; each round restarts all four before the last one ends.
        if (frame++ % 25 == 0) {
            state.PauseTiming();
            ChangeEverything(++round);
            state.ResumeTiming();
        }
        world.Step(Frame);
    }
    state.counters["tweens"] = engine::Tweens::ActiveCount();  // the four counts running at the end
    EventManager::Single().EventDic.clear();
}
BENCHMARK(BM_CountersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
