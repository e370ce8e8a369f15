#pragma once
// The customer's payment: shows the reward and offers to take it once (followed by an
// interstitial advertisement) or three times over after a rewarded advertisement. While that
// advertisement runs the view stays open; one that grants nothing leaves it open.
#include <functional>

#include "engine/ui/Text.h"
#include "services/SceneSingleton.h"
#include "ui/ViewBase.h"

class CoinRewardView : public SceneSingleton<CoinRewardView, ViewBase> {
public:
    /// Seconds of the count-ups, on unscaled time.
    static constexpr float CountSeconds = 0.5f;
    /// Money above which a claim advances the tutorial guide from its third step.
    static constexpr int TutorialMoney = 10;

    /// The reward.
    engine::ComponentRef<engine::Text> coinNumText;
    /// Three times the reward.
    engine::ComponentRef<engine::Text> coinNumTextX3;
    /// The value last written by either count-up; both start from it.
    int number = 0;
    /// The reward on offer.
    int currentReward = 0;
    /// Of the reward on offer, what is already in the money: an album tab's reward is paid and
    /// saved with the claim itself, so quitting with this popup open loses nothing; a claim
    /// here adds only the rest.
    int prepaid = 0;

    /// Advances the tutorial guide when it stands at step `index` (3 here: money earned).
    /// Bound by the scene; nothing happens while it is empty.
    std::function<void(int index)> touristSetIndex;

    void Awake() override;

    /// Offers `coinNum`, of which `paid` is already in the money (and held off the money
    /// counter until the claim's coins bring it): the popup grows and both amounts count up.
    void Show(int coinNum, int paid = 0);
    /// The plain claim: pays the reward once, closes, then an interstitial advertisement.
    void GetRewardClick();
    /// The triple claim: a rewarded advertisement; when it grants, pays three times and closes.
    void GetRewardX3Click();
    /// Saves, shrinks the popup and, with more than TutorialMoney money, advances the guide.
    void Close();
    /// Counts `coinNumText` up to `coinNum` and `coinNumTextX3` up to 3 × `coinNum`.
    void SetReward(int coinNum);

private:
    /// One count-up from `number` to `end` on `label`, writing `number` on the way.
    void CountUp(engine::ComponentRef<engine::Text> label, int end);
    /// Open and not growing or shrinking: a claim is taken only then, so a double tap, or a
    /// tap during the shrink, never pays twice.
    bool Offering() const;
    /// Adds what `total` lacks beyond the prepaid part and sends `total` as coins from `from`.
    void Pay(int total, const engine::ComponentRef<engine::Text>& from);
};
