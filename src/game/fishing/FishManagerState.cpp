/*
 * Registers a callback that counts the living creatures afresh from the manager's lists at each
 * request.
 */
#include "fishing/FishManagerState.h"

#include "engine/driver/Driver.h"
#include "engine/physics/Collider2D.h"
#include "fishing/FishBase.h"
#include "fishing/FishManager.h"

void RegisterFishState() {
    engine::Driver::AddStateField("fish", [] {
        engine::Json living = engine::Json::object();
        if (!FishManager::Instance) return living;
        for (const FishList& list : FishManager::Instance->fishLists) {
            int alive = 0;
            // Capture switches the trigger off while the object still exists, so a disabled
            // collider means caught; a creature without a collider counts as living.
            for (const auto& entry : list.fishs)
                if (entry && !(entry->fishCollider && !entry->fishCollider->Enabled())) ++alive;
            living[std::to_string(list.fishId)] = alive;
        }
        return living;
    });
}
