#pragma once
// The bait panel: up to three rewarded advertisements a day, the first worth 10 bait, the
// second 20, the third unlimited bait for the rest of the day. A bar and three steps show how
// far today has got.
#include <vector>

#include "behaviours/GrayscaleController.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/Image.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class BaitView : public SceneSingleton<BaitView, ViewBase> {
public:
    static constexpr int FirstReward = 10;
    static constexpr int SecondReward = 20;
    static constexpr float FillSeconds = 0.5f;

    /// Today's advertisements: 0.25, 0.65 and 1.0 after the first, second and third.
    engine::ComponentRef<engine::Image> fill;
    /// The watch-advertisement button; hidden on a day of unlimited bait.
    engine::NodeRef btnConform;
    /// The widgets of each step, grey until that step is reached.
    std::vector<engine::ComponentRef<GrayscaleController>> part1, part2, part3;
    /// An advertisement was rewarded since the panel was opened.
    bool watchedAds = false;

    void Awake() override;

    /// Grows in, clears watchedAds, Init.
    void Show();
    /// "UIClick", shrinks.
    void Hide();
    /// The bar, the button and the three steps from the record.
    void Init();
    /// Hide, and an interstitial when nothing was watched during this opening.
    void ClickClose();
    /// A rewarded advertisement for the next step; nothing after the third.
    void ClickConform();

    /// The bar's target for `ads` watched today.
    static float FillFor(int ads);
};
