/*
 * Shows a rating by switching existing pictures on and off, so a row can be set again at any time.
 */
#include "collection/Stars.h"

#include "behaviours/GrayscaleController.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

void Stars::SetStar(int count, bool locked) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::Node* star = stars[i].Get();
        if (!star) continue;
        if (auto* grey = star->GetComponent<GrayscaleController>()) grey->SetGrayscale(locked ? 1.0f : 0.0f);
        // A count below zero hides the whole row; one above the number of slots shows all of it.
        star->SetActive(i < count);
    }
    if (centred) Centre(count);
}

void Stars::Centre(int count) {
    const int slots = static_cast<int>(stars.size());
    const int shown = count < 0 ? 0 : (count > slots ? slots : count);
    for (int i = 0; i < slots; ++i) {
        engine::Node* star = stars[i].Get();
        auto* rect = star ? star->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const float size = rect->SizeDelta().x;
        // Shifts by half the empty slots: with 3 of 5 stars of size 40, the shown ones start at
        // 40, 80 and 120 in a row 200 wide.
        rect->SetAnchoredPosition({(i + (slots - shown) * 0.5f) * size, rect->AnchoredPosition().y});
    }
}
