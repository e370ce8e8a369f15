#pragma once
// The tutorial guide: four poses, one per step of a new player's first loop (catch something,
// open the scraping screen, earn money from a customer, open the shop). After the fourth step
// no pose is shown. The step lives in the preferences store, so it survives restarts and never
// goes back. Main thread only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"

class Tourist : public engine::Component {
public:
    static constexpr const char* TouristKey = "TouristKey";
    /// The step at which no pose is shown any more.
    static constexpr int EndIndex = 5;

    engine::NodeRef part1;
    engine::NodeRef part2;
    engine::NodeRef part3;
    engine::NodeRef part4;
    /// 1 to 4 shows that pose; 5 or more none.
    int nowIndex = 1;

    /// Reads the step (1 when absent) and shows its pose.
    void Start() override;
    /// Shows exactly the pose of the current step.
    void RefreshIndex();
    /// Advances to `index` + 1, stored at once, when `index` is the current step; any other
    /// step does nothing.
    void SetIndex(int index);
};

/// The one way other screens report a guide step: through FishingLogic::Instance->tourist.
/// Nothing happens without a cast controller or a guide (tests, the loading scene).
void TouristStep(int index);
