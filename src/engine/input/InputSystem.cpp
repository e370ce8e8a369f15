/*
 * Registers one hook on the World and, each time it fires, polls events, applies the queued input
 * and runs a snapshot of the pointer stages. Adding or removing a stage edits the master list and
 * raises a flag, which RunPhase reads to refresh the snapshot. Construction and destruction both
 * clear the static input state, so no held press passes from one system to the next.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/WorldPointer.h"

namespace engine {
namespace {

InputSystem* current = nullptr;

}  // namespace

InputSystem::InputSystem() {
    Input::Reset();
    WorldPointer::Reset();
    current = this;
    hookId = World::Get().AddHook(FrameStage::Input, [this] { RunPhase(); });
    AddPointerStage(WorldStageOrder, [] { WorldPointer::Dispatch(); });
}

InputSystem::~InputSystem() {
    if (World::Exists()) World::Get().RemoveHook(hookId);
    if (current == this) current = nullptr;
    Input::Reset();
    WorldPointer::Reset();
}

InputSystem* InputSystem::Current() { return current; }

int InputSystem::AddPointerStage(int order, std::function<void()> stage) {
    const int id = nextStageId++;
    // Finds the place after equal orders: adding 0 to stages 0, 100 gives index 1.
    auto at = std::upper_bound(stages.begin(), stages.end(), order, [](int o, const Stage& s) { return o < s.order; });
    stages.insert(at, Stage{id, order, std::move(stage)});
    stagesChanged = true;
    return id;
}

void InputSystem::RemovePointerStage(int id) {
    std::erase_if(stages, [id](const Stage& s) { return s.id == id; });
    stagesChanged = true;
}

void InputSystem::RunPhase() {
    pump.Poll();
    Input::ApplyQueued();
    // A stage may add or remove stages; the change applies from the next frame.
    if (stagesChanged) {
        running = stages;
        // Cleared before the stages run, so a change made by a stage raises it again for the next
        // frame.
        stagesChanged = false;
    }
    for (auto& s : running) s.run();
}

}  // namespace engine
