/*
 * Shows how many of today's advertisements are used and pays for the next one. ClickConform asks
 * for the advertisement, its reward callback changes and saves the record, and Init then redraws
 * the bar, button and steps from that record. The record alone decides what is shown; watchedAds
 * only tells ClickClose whether to skip the interstitial.
 */
#include "economy/BaitView.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"
#include "services/GameCalls.h"

namespace {

void Grey(const std::vector<engine::ComponentRef<GrayscaleController>>& part, bool grey) {
    for (const auto& widget : part)
        if (GrayscaleController* g = widget.Get()) g->SetGrayscale(grey ? 1.0f : 0.0f);
}

}  // namespace

void BaitView::Awake() { Publish(); }

float BaitView::FillFor(int ads) {
    switch (ads) {
        case 1: return 0.25f;
        case 2: return 0.65f;
        case 3: return 1.0f;
        default: return 0.0f;
    }
}

void BaitView::Show() {
    AnimPopupShow();
    watchedAds = false;
    Init();
}

void BaitView::Hide() {
    GameCalls::Click();
    AnimPopupHide();
}

void BaitView::Init() {
    const GameData& data = GameData::Single();
    const bool unlimited = data.IsBaitUnlimited();
    // The third reward sets the advertisement count back to 0, so an unlimited day has to be shown
    // as 3 explicitly.
    const int a = unlimited ? 3 : data.BaitAds();
    if (engine::Image* bar = fill.Get()) {
        // Stops a fill still running from the previous Init, so that two tweens don't drive the
        // same bar.
        engine::Tweens::Kill(fill);
        engine::UiTweens::Fill(*bar, FillFor(a), FillSeconds).SetEase(engine::Ease::Linear).SetUpdate(true);
    }
    if (engine::Node* button = btnConform.Get()) button->SetActive(!unlimited);
    Grey(part1, a < 1);
    Grey(part2, a < 2);
    Grey(part3, a < 3);
}

void BaitView::ClickClose() {
    Hide();
    if (!watchedAds) AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

void BaitView::ClickConform() {
    if (GameData::Single().BaitAds() > 2) return;
    // The panel may be gone when the advertisement ends; the reward still reaches the record, and
    // only the redraw is skipped.
    auto self = RefTo(*this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            GameData& data = GameData::Single();
            // A reward arriving after today's third one has nothing left to give.
            if (data.IsBaitUnlimited()) return;
            // Raised before the choice below: 0 becomes 1 and pays 10, 1 becomes 2 and pays 20, 2
            // becomes 3 and starts unlimited bait.
            data.SetBaitAds(data.BaitAds() + 1);
            if (data.BaitAds() == 1) {
                data.SetBait(data.Bait() + FirstReward);
            } else if (data.BaitAds() == 2) {
                data.SetBait(data.Bait() + SecondReward);
            } else {
                data.SetBaitAds(0);
                data.SetBaitTime();
            }
            data.SaveData();
            GameCalls::Sound("Money_1");
            if (BaitView* view = self.Get()) {
                view->watchedAds = true;
                view->Init();
            }
        },
        [](const std::string& error) {
            if (!error.empty()) GameCalls::Toast(error);
        });
}
