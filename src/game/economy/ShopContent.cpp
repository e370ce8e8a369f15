/*
 * Fills the shop card from one IShopViewData record and plays the icon's pop. InitUI links the
 * button to OnItemUpgrade and must run only once, as a second call would raise the signal twice
 * for a press. RefreshUI rewrites the card on each call and skips the parts whose references are
 * empty.
 */
#include "economy/ShopContent.h"

#include <fmt/format.h>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "save/GameData.h"
#include "services/ResourceManager.h"

namespace {

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

void SetText(const engine::ComponentRef<engine::Text>& label, std::string text) {
    if (auto* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void ShopContent::InitUI() {
    auto self = RefTo(*this);
    if (auto* button = upgradeButton.Get())
        button->onClick.Add([self] {
            if (ShopContent* card = self.Get()) card->OnItemUpgrade();
        });
}

void ShopContent::RefreshUI(const IShopViewData* d) {
    if (!d) return;
    SetText(nameLabel, d->Name());

    // The earlier pop is stopped first, so that two sequences do not drive the icon's scale at
    // once.
    iconAniSequence.Kill(false);
    if (engine::Image* image = icon.Get()) {
        image->SetSprite(ResourceManager::Single().LoadSprite(d->Icon()));
        engine::Node& node = image->GetNode();
        iconAniSequence = engine::Tweens::Sequence(node);
        iconAniSequence.Append(engine::Tweens::Scale(node, IconPeak, IconStepSeconds).SetEase(engine::Ease::OutBack))
            .Append(engine::Tweens::Scale(node, IconRest, IconStepSeconds).SetEase(engine::Ease::OutBack))
            .SetUpdate(true);
    }

    const bool max = d->IsMaxLevel();
    if (auto* button = upgradeButton.Get()) button->GetNode().SetActive(!max);
    SetText(priceLabel, fmt::format("{}", d->Price()));
    if (auto* label = priceLabel.Get()) SetActive(label->GetNode().Parent(), !max);
    SetActive(maxLabel.Get(), max);
    SetText(attLabel, d->AttDesc());

    // -1 stands for an item without pips: the whole bar is hidden instead of drawn empty.
    const int p = d->Progress();
    if (!progresses.empty() && progresses.front()) {
        engine::Node* bar = progresses.front()->GetNode().Parent();
        SetActive(bar, p != -1);
        if (p != -1) SetProgress(p);
    }
    // Uses the same comparison as ShopModel::Upgrade, so the marker shows just when a press would
    // lead to an advertisement; money equal to the price leaves it off.
    SetActive(adGo.Get(), GameData::Single().Money() < d->Price());
}

void ShopContent::SetProgress(int progress) {
    // Progress 3 fills pips 0, 1 and 2; a value of 0 fills none, and one above the number of pips
    // fills them all.
    for (int i = 0; i < static_cast<int>(progresses.size()); ++i)
        if (engine::Image* pip = progresses[i].Get()) pip->SetSprite(progressIcons[i < progress ? 1 : 0]);
}
