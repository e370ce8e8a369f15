#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"

namespace engine {

void CanvasGroup::SetAlpha(float value) { detail::SetCounted(alpha, Clamp01(value)); }

bool CanvasGroup::AllowsInteraction(const Node& node) {
    // Every button asks this every frame: no list of each parent's groups is made.
    bool allows = true;
    for (const Node* n = &node; n && allows; n = n->Parent())
        n->ForEachComponent<CanvasGroup>([&allows](const CanvasGroup& g) {
            if (g.Enabled() && !g.interactable) allows = false;
        });
    return allows;
}

}  // namespace engine
