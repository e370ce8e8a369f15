/*
 * Shows one fish entry: SetImage fits the rectangle to the picture and hands it to the icon, and
 * the other methods pass on selection, taps and removal.
 */
#include "scraping/FishItemUI.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"

void FishItemUI::SetImage(std::shared_ptr<engine::Sprite> sprite) {
    // Falls back to the entry's own rectangle once and remembers it.
    if (!iconRect)
        if (auto* own = GetNode().GetComponent<engine::RectTransform>()) iconRect = engine::RefTo(*own);
    engine::RectTransform* rect = iconRect.Get();
    if (rect && sprite && sprite->rect.w > 0 && sprite->rect.h > 0) {
        const float w = sprite->rect.w, h = sprite->rect.h;
        engine::Vec2 size = rect->SizeDelta();
        // The height stays and the width follows: a 200 x 100 picture at height 50 becomes 100
        // wide, or minX if that is larger.
        if (fitType == FitType::Width) size.x = std::max(w / h * size.y, minX);
        if (fitType == FitType::Height) size.y = std::max(h / w * size.x, minY);
        rect->SetSizeDelta(size);
    }
    if (auto* image = icon.Get()) image->SetSprite(std::move(sprite));
}

void FishItemUI::SetSelect(bool show) {
    if (engine::Node* frame = select.Get()) frame->SetActive(show);
}

void FishItemUI::OnClickItem() {
    if (callBack) callBack();
}

void FishItemUI::Destroy() { engine::World::Get().Destroy(GetNode()); }
