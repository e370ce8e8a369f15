#include "collection/Stars.h"

#include "behaviours/GrayscaleController.h"
#include "engine/core/Node.h"

void Stars::SetStar(int count, bool locked) {
    for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
        engine::Node* star = stars[i].Get();
        if (!star) continue;
        if (auto* grey = star->GetComponent<GrayscaleController>()) grey->SetGrayscale(locked ? 1.0f : 0.0f);
        star->SetActive(i < count);
    }
}
