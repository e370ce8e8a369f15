#pragma once
// Object templates of the creatures in the water, one per species of type 1 (fish) and 3
// (debris), under "prefab/fishswim/{type}/{id}". Each holds the species picture
// "Image/fish/{type}/{id}" (facing right at yaw 0), a trigger box over the body with a
// kinematic body (moved by its transform), the tag "Fish", and its behaviour (FishMove or
// Debris) with a cruising speed for its kind. The spawner sets the species record and scale.
#include <vector>

#include "tables/IFishConfig.h"

/// Registers the templates of the shipped species table "csv/FishConfig"; an unreadable or
/// defective table is logged and registers nothing.
void RegisterFishTemplates();
/// Registers the templates of `species`; other types are passed over.
void RegisterFishTemplates(const std::vector<IFishConfig>& species);
