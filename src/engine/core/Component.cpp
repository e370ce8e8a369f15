/*
 * Keeps a component's flags, its references and its coroutines in step with the world.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/SceneRevision.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() {
    // References made by RefAs share this cell and can outlive the component, so they must find a
    // null target afterwards.
    life->target = nullptr;
    if (node && node->placedAsWidget) detail::SceneChanged();
    if (registered && World::Exists()) World::Get().Unregister(this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    // Set before the world is told, so that IsActiveAndEnabled already gives the new answer during
    // Activate or Deactivate.
    enabled = value;
    if (node && node->placedAsWidget) detail::SceneChanged();
    auto& world = World::Get();
    if (value)
        world.Activate(this);
    else
        world.Deactivate(this);
}

int detail::NextBaseSlot() {
    static int next = 0;
    return next++;
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (destroyed || !node->ActiveInHierarchy()) return 0;  // an inactive object cannot run routines
    auto& world = World::Get();
    // A start outside a frame passes -1 in place of a frame number.
    return world.Routines().Start(this, life, std::move(routine), world.InFrame() ? Time::FrameCount() : -1);
}

void Component::StopCoroutine(RoutineId id) { World::Get().Routines().Stop(id); }

void Component::StopAllCoroutines() { World::Get().Routines().StopAll(this); }

}  // namespace engine
