#pragma once
// Fills the water column with fish and debris once per visit of the main scene, and puts a new
// individual in the place of each one caught before every cast. Which species appear is drawn
// once from each species' `appear` chance; each that does gets `maxCount` individuals spread
// over the width of the water and over its depth band. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "fishing/FishList.h"
#include "services/SceneSingleton.h"
#include "tables/IFishConfig.h"

class FishBase;

class FishManager : public SceneSingleton<FishManager> {
public:
    /// Parent of every individual; spawn positions are local to it.
    engine::NodeRef fishParent;
    /// One entry per species that appeared, in the order of the species table.
    std::vector<FishList> fishLists;

    void Awake() override;

    /// Builds the visit's population from ConfigInit's species table. Species of type 2, or
    /// without a positive `maxCount` and `appear`, never appear.
    void InitFishs();
    /// Replaces every caught individual in place, at a new place in its band; living ones
    /// stay where they are.
    void CheckFishs();
    /// One individual of `fish` from its template "prefab/fishswim/{type}/{id}" under
    /// `fishParent`, at x in [-25, 25] and at a whole depth in [minDepth, maxDepth) metres
    /// (y = -0.7 d - 5). nullptr, logged, when the species has no usable template.
    FishBase* CreateFish(const IFishConfig& fish);

private:
    /// The same, for an individual that shares `fish` with the rest of its species.
    FishBase* CreateFish(std::shared_ptr<const IFishConfig> fish);
};
