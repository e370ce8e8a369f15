#pragma once
// The individuals of one species that appeared in this visit of the main scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/NodeRef.h"
#include "tables/IFishConfig.h"

class FishBase;

struct FishList {
    /// "{name} ({count})" once spawned; a label for inspecting the scene.
    std::string fishName;
    int fishId = 0;
    IFishConfig fishConfig;
    /// The same record, shared by the individuals.
    std::shared_ptr<const IFishConfig> record;
    /// Individuals made when the species appeared.
    int fishCount = 0;
    /// The individuals; an entry reads as empty once its object is destroyed (caught), until
    /// the next cast refills it.
    std::vector<engine::ComponentRef<FishBase>> fishs;
};
