#include "fishing/FishingLogicState.h"

#include "engine/driver/Driver.h"
#include "fishing/FishingLogic.h"
#include "fishing/Hook.h"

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
        state["lineLength"] = logic->lineLength;
        state["currentDepth"] = logic->currentDepth;
        state["maxDepth"] = logic->maxDepth;
        state["currentFishCount"] = logic->currentFishCount;
        state["fishingTime"] = logic->fishingTime;
        state["captureFish"] = counts(logic->captureFish);
        state["captureFishNew"] = counts(logic->captureFishNew);
        if (const Hook* current = logic->hook.Get()) {
            const engine::Vec3 p = current->GetNode().Position();
            state["hook"] = engine::Json::array({p.x, p.y});
        } else {
            state["hook"] = nullptr;
        }
        return state;
    });
}
