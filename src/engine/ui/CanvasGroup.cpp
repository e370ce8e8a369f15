#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { detail::SetCounted(alpha, Clamp01(value)); }

bool CanvasGroup::AllowsInteraction(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        for (auto* g : n->GetComponents<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

}  // namespace engine
