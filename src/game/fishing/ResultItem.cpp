/*
 * Fills one result card from a species record and pops it in, skipping the widgets that are not
 * bound. RefreshUI animates the scale of the whole row, while SetBest changes the card's height
 * and colour and the picture's own scale, so neither undoes the other.
 */
#include "fishing/ResultItem.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "services/ResourceManager.h"
#include "tables/GameConfig.h"

void ResultItem::RefreshUI(const IFishConfig& config, int num, bool isNew) {
    engine::Node& row = GetNode();
    // Ends a pop still running on this row, which would otherwise keep writing over the scale
    // reset below.
    engine::Tweens::Kill(row);
    row.SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(row, {1, 1, 1}, PopSeconds).SetUpdate(true);

    if (auto* label = tNum.Get()) label->SetText("x" + std::to_string(num));
    if (auto* mark = newTip.Get()) mark->SetActive(isNew);
    if (auto* picture = icon.Get()) picture->SetSprite(ResourceManager::Single().LoadSprite(config.FishIcon()));
    if (auto* stars = star.Get()) stars->SetStar(config.star, false);
    if (auto* label = tName.Get()) label->SetText(config.FishName());
    if (auto* label = moneyLabel.Get()) {
        if (engine::Node* coin = label->GetNode().Parent())
            coin->SetActive(config.type == static_cast<int>(GameConfig::FishType::Debris));
        label->SetText(std::to_string(config.cash));
    }
}

void ResultItem::SetBest() {
    engine::Node& row = GetNode();
    if (auto* rect = row.GetComponent<engine::RectTransform>()) {
        const engine::Vec2 size = rect->SizeDelta();
        // Grows the current height: 100 becomes 130, and a second call would make it 169, so call
        // it once per row.
        rect->SetSizeDelta({size.x, size.y * BestScale});
    }
    if (auto* card = row.GetComponent<engine::Image>()) card->SetColor(engine::Color::Hex(0xFFE7A3));
    if (auto* picture = icon.Get()) picture->GetNode().SetLocalScale({BestScale, BestScale, 1});
}
