#pragma once
// Owns the Input phase of the frame: drains the window's events, applies the queued input, then
// lets the pointer stages consume this frame's pointer events in order (widgets first, so they
// take the pointer before world objects do). Create one after the World; it removes itself on
// destruction. Main thread only.
#include <functional>
#include <vector>

#include "engine/input/SdlEventPump.h"

namespace engine {

class InputSystem {
public:
    /// Order of the widget stage; world objects come later.
    static constexpr int WidgetStageOrder = 0;
    static constexpr int WorldStageOrder = 100;

    /// Hooks into World::Get() and starts from an empty input state.
    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem();

    /// The live system, or nullptr.
    static InputSystem* Current();

    /// Runs `stage` in every Input phase after the state is updated; lower `order` first, equal
    /// orders in the order added. Returns an id for RemovePointerStage.
    int AddPointerStage(int order, std::function<void()> stage);
    void RemovePointerStage(int id);

    /// Starts taking gamepads (see Gamepads::Start); false when SDL cannot.
    bool EnableGamepads(bool inBackground) { return pump.pads.Start(inBackground); }

private:
    void RunPhase();

    struct Stage {
        int id;
        int order;
        std::function<void()> run;
    };

    SdlEventPump pump;
    std::vector<Stage> stages;
    /// What the phase runs: `stages` as they stood when it began, copied only after a change.
    std::vector<Stage> running;
    bool stagesChanged = false;
    int hookId = 0;
    int nextStageId = 1;
};

}  // namespace engine
