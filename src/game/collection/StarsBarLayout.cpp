#include "collection/StarsBarLayout.h"

#include <optional>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace StarsBarLayout {
namespace {

void Place(engine::Node& box, engine::RectTransform& rect, bool lifted) {
    const float size = rect.SizeDelta().y;
    const float drop = rect.AnchoredPosition().y;
    // The pivot stays on the box's place while the drawn box moves up: scaled about the pivot,
    // its centre ends LiftedRise above the bar's centre line.
    const float pivotY = lifted ? 0.5f - (LiftedRise - drop) / (size * LiftedScale) : 0.5f;
    rect.SetPivot({0.5f, pivotY});
    const float scale = lifted ? LiftedScale : 1.0f;
    box.SetLocalScale({scale, scale, 1});
}

}  // namespace

void Unclutter(const std::vector<engine::NodeRef>& boxes) {
    std::optional<float> lastDown, lastUp;
    for (const engine::NodeRef& ref : boxes) {
        engine::Node* box = ref.Get();
        auto* rect = box ? box->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        const float x = rect->AnchoredPosition().x;
        const float width = rect->SizeDelta().x;
        const bool downClear = !lastDown || x - *lastDown >= width + Gap;
        const bool upClear = !lastUp || x - *lastUp >= width * LiftedScale + Gap;
        const bool lifted = !downClear && upClear;
        Place(*box, *rect, lifted);
        (lifted ? lastUp : lastDown) = x;
    }
}

bool Lifted(const engine::Node& box) { return box.LocalScale().x < 1.0f; }

}  // namespace StarsBarLayout
