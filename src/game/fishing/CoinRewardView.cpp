#include "fishing/CoinRewardView.h"

#include <string>

#include "engine/tween/Tweens.h"
#include "platform/AdsBridge.h"
#include "save/GameData.h"

void CoinRewardView::Awake() { Publish(); }

void CoinRewardView::Show(int coinNum) {
    currentReward = coinNum;
    AnimPopupShow();
    SetReward(currentReward);
}

void CoinRewardView::GetRewardClick() {
    if (!Offering()) return;
    GameData::Single().AddMoney(currentReward);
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
            GameData::Single().AddMoney(3 * view->currentReward);
            view->Close();
        },
        nullptr);
}

void CoinRewardView::Close() {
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

bool CoinRewardView::Offering() const { return Shown() && !waiting; }
