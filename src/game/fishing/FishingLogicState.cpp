/*
 * Publishes a snapshot of the running cast as JSON for the headless driver. The registered
 * callback captures nothing and looks up the controller on each call, so it can be registered
 * before a controller exists and then yields an empty object. Cast values are copied straight from
 * the controller's fields; creatures near the hook are gathered from the fish manager's lists, and
 * only while a hook exists.
 */
#include "fishing/FishingLogicState.h"

#include <cmath>

#include "engine/driver/Driver.h"
#include "engine/physics/Collider2D.h"
#include "fishing/FishBase.h"
#include "fishing/FishManager.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"

namespace {

// Half the height of the taller screens' view of the water, in world units: the creatures a
// player sees around the hook the camera follows.
constexpr float SightHalfHeight = 10.0f;

// [x, y, species id, health left] of every creature that can still be struck within sight of
// the hook's depth `hookY`.
engine::Json NearFish(float hookY) {
    engine::Json near = engine::Json::array();
    if (!FishManager::Instance) return near;
    for (const FishList& list : FishManager::Instance->fishLists)
        for (const auto& entry : list.fishs) {
            const FishBase* fish = entry.Get();
            // A disabled collider marks a creature that can no longer be struck; one without a
            // collider is still listed.
            if (!fish || (fish->fishCollider && !fish->fishCollider->Enabled())) continue;
            // Only height is compared: a hook at y = -30 lists creatures from -40 to -20, however
            // far off sideways.
            const engine::Vec3 p = fish->GetNode().Position();
            if (std::abs(p.y - hookY) <= SightHalfHeight)
                near.push_back(engine::Json::array({p.x, p.y, list.fishId, fish->health}));
        }
    return near;
}

}  // namespace

void RegisterFishingState() {
    engine::Driver::AddStateField("fishing", [] {
        engine::Json state = engine::Json::object();
        const FishingLogic* logic = FishingLogic::Instance;
        if (!logic) return state;
        auto counts = [](const std::map<int, int>& map) {
            engine::Json out = engine::Json::object();
            for (const auto& [id, count] : map) out[std::to_string(id)] = count;
            return out;
        };
        // The end of a reel-in drops the hook but leaves these values, so they describe the last
        // cast until the next one starts.
        state["lineLength"] = logic->lineLength;
        state["rodLength"] = logic->rodConfig ? logic->rodConfig->length : 0;
        state["currentDepth"] = logic->currentDepth;
        state["maxDepth"] = logic->maxDepth;
        state["currentFishCount"] = logic->currentFishCount;
        state["maxFishCount"] = logic->hookMatConfig ? logic->hookMatConfig->maxFishCount : 0;
        state["fishingTime"] = logic->fishingTime;
        state["isHitWall"] = logic->isHitWall;
        state["captureFish"] = counts(logic->captureFish);
        state["captureFishNew"] = counts(logic->captureFishNew);
        if (const Hook* current = logic->hook.Get()) {
            const engine::Vec3 p = current->GetNode().Position();
            state["hook"] = engine::Json::array({p.x, p.y});
            state["hookAngle"] = current->GetNode().LocalEulerAngles().z;
            state["damage"] = current->hookConfig ? current->hookConfig->damage : 0;
            state["nearFish"] = NearFish(p.y);
        } else {
            state["hook"] = nullptr;
        }
        return state;
    });
}
