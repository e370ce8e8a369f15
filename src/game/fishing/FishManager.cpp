/*
 * Turns species records into creatures in the water. InitFishs draws the species and fills
 * `fishLists`; CheckFishs later walks those lists and refills the entries whose object is gone,
 * reusing the species' shared record. Both go through the private CreateFish, which makes the
 * object from its template, then sets its record, place and hit points.
 */
#include "fishing/FishManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "fishing/FishBase.h"
#include "services/ResourceManager.h"
#include "startup/GameStatus.h"
#include "tables/ConfigInit.h"
#include "tables/GameConfig.h"

void FishManager::Awake() { Publish(); }

void FishManager::InitFishs() {
    fishLists.clear();
    if (!ConfigInit::Instance) {
        engine::Log::Error("FishManager: 配置表未加载，水中没有鱼");
        return;
    }
    for (const IFishConfig& fish : ConfigInit::Instance->fishConfigs) {
        const bool spawnable = fish.type == static_cast<int>(GameConfig::FishType::Fish) ||
                               fish.type == static_cast<int>(GameConfig::FishType::Debris);
        // A zero chance is ruled out here because a draw of exactly 0 would pass the comparison
        // below.
        if (!spawnable || fish.maxCount < 1 || fish.appear <= 0) continue;
        if (engine::Random::Range(0.0f, 1.0f) > fish.appear) continue;

        FishList list{.fishName = fish.name,
                      .fishId = fish.id,
                      .fishConfig = fish,
                      .record = std::make_shared<const IFishConfig>(fish)};
        for (int i = 0; i < fish.maxCount; ++i)
            if (FishBase* made = CreateFish(list.record)) list.fishs.push_back(RefTo(*made));
        // Counts the creatures really made, which is below `maxCount` when the template fails.
        list.fishCount = static_cast<int>(list.fishs.size());
        list.fishName = fmt::format("{} ({})", fish.name, list.fishCount);
        fishLists.push_back(std::move(list));
    }
}

// A creature still shrinking after capture is not yet empty and is left alone. If creation fails,
// the entry stays empty and the next call tries again.
void FishManager::CheckFishs() {
    for (FishList& list : fishLists)
        for (auto& entry : list.fishs)
            if (!entry)
                if (FishBase* made = CreateFish(list.record)) entry = RefTo(*made);
}

FishBase* FishManager::CreateFish(const IFishConfig& fish) {
    return CreateFish(std::make_shared<const IFishConfig>(fish));
}

FishBase* FishManager::CreateFish(std::shared_ptr<const IFishConfig> record) {
    const IFishConfig& fish = *record;
    const std::string key = fmt::format("prefab/fishswim/{}/{}", fish.type, fish.id);
    const auto prefab = ResourceManager::Single().LoadObject(key);
    engine::Node* node = prefab ? prefab->Instantiate(fishParent.Get()) : nullptr;
    if (!node) {
        engine::Log::Error("FishManager: 物种 {} ({}) 没有模板 {}，跳过", fish.id, fish.name, key);
        return nullptr;
    }
    auto* base = node->GetComponent<FishBase>();
    if (!base) {
        engine::Log::Error("FishManager: 模板 {} 没有 FishBase 行为，跳过", key);
        engine::World::Get().Destroy(*node);
        return nullptr;
    }
    // The record must be in place before InitData, which does nothing without one. `fish` is still
    // read after this move, so it relies on the creature keeping the record alive.
    base->fishConfig = SpeciesRecord(std::move(record));
    const float x = engine::Random::Range(-GameStatus::horizontalLimit, GameStatus::horizontalLimit);
    const int depth = engine::Random::Range(fish.minDepth, fish.maxDepth);
    // At 0.7 units per metre, a depth of 10 gives y = -7 - 5 = -12.
    node->SetLocalPosition({x, static_cast<float>(depth) * -GameStatus::depthometer - 5.0f, 0});
    base->InitData();
    return base;
}
