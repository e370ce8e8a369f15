#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The groups of the current world; a world freed whole takes its list with it.
struct GroupList {
    std::vector<const CanvasGroup*> groups;
};

std::vector<const CanvasGroup*>& Groups() { return World::Get().Local<GroupList>().groups; }

}  // namespace

CanvasGroup::CanvasGroup() { Groups().push_back(this); }

CanvasGroup::~CanvasGroup() {
    if (World::Exists()) std::erase(Groups(), this);
}

void CanvasGroup::SetAlpha(float value) { detail::SetCounted(alpha, Clamp01(value)); }

bool CanvasGroup::AllowsInteraction(const Node& node) {
    // Every button asks this every frame. Most frames no group refuses anything: then no
    // parent's components need be looked at.
    const auto& groups = Groups();
    if (std::none_of(groups.begin(), groups.end(),
                     [](const CanvasGroup* g) { return !g->interactable && g->Enabled() && !g->IsDestroyed(); }))
        return true;
    bool allows = true;
    for (const Node* n = &node; n && allows; n = n->Parent())
        n->ForEachComponent<CanvasGroup>([&allows](const CanvasGroup& g) {
            if (g.Enabled() && !g.interactable) allows = false;
        });
    return allows;
}

}  // namespace engine
