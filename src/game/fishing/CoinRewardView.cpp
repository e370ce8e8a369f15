/*
 * Turns an offered reward into money once: Show stores the amounts, a claim checks Offering, Pay
 * adds what is still owed and launches the coins, and Close saves. The triple claim pays only from
 * the advertisement's callback, so it asks Offering a second time there.
 */
#include "fishing/CoinRewardView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/CoinFlight.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/WidgetLayout.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"

void CoinRewardView::Awake() { Publish(); }

void CoinRewardView::Show(int coinNum, int paid) {
    currentReward = coinNum;
    // Kept between 0 and the reward, so what a plain claim still owes cannot be negative.
    prepaid = std::clamp(paid, 0, coinNum);
    AnimPopupShow();
    SetReward(currentReward);
}

void CoinRewardView::GetRewardClick() {
    if (!Offering()) return;
    Pay(currentReward, coinNumText);
    Close();
    AdsBridge::Instance().ShowInterstitial(AdKeys::key1);
}

void CoinRewardView::GetRewardX3Click() {
    if (!Offering()) return;
    auto self = RefTo(*this);
    AdsBridge::Instance().ShowReward(
        AdKeys::key1,
        [self] {
            CoinRewardView* view = self.Get();
            if (!view || !view->Offering()) return;
            view->Pay(3 * view->currentReward, view->coinNumTextX3);
            view->Close();
        },
        nullptr);
}

void CoinRewardView::Close() {
    // Both claims call Pay first, so the save includes the new money and the tutorial check below
    // sees it too.
    GameData::Single().SaveData();
    AnimPopupHide();
    if (GameData::Single().Money() > TutorialMoney && touristSetIndex) touristSetIndex(3);
}

void CoinRewardView::SetReward(int coinNum) {
    engine::Tweens::Kill(RefTo(*this));  // a count-up still running from an earlier offer
    CountUp(coinNumText, coinNum);
    CountUp(coinNumTextX3, 3 * coinNum);
}

void CoinRewardView::CountUp(engine::ComponentRef<engine::Text> label, int end) {
    auto self = RefTo(*this);
    engine::Tweens::ToInt([self] { return self.Get()->number; },
                          [self, label](int value) {
                              self.Get()->number = value;
                              if (auto* text = label.Get()) text->SetText(std::to_string(value));
                          },
                          end, CountSeconds, self)
        .SetUpdate(true);
}

void CoinRewardView::Pay(int total, const engine::ComponentRef<engine::Text>& from) {
    // With 100 on offer and 100 prepaid, the plain claim adds 0 and the triple one 200, while the
    // coins sent stand for 100 and 300.
    const int rest = total - prepaid;
    prepaid = 0;
    CoinFlight::Hold(rest);
    if (rest != 0) GameData::Single().AddMoney(rest);
    const engine::Text* label = from.Get();
    // Without a label or a screen position for it, Fly gets an empty list of starting points.
    const auto at = label ? engine::WidgetLayout::ScreenCenter(label->GetNode()) : std::nullopt;
    if (CoinFlight* flight = CoinFlight::Instance)
        flight->Fly(at ? std::vector{*at} : std::vector<engine::Vec2>{}, total);
}

bool CoinRewardView::Offering() const { return Shown() && !waiting; }
