#pragma once
// Presses on world objects: a pointer that goes down where no widget takes it is turned into a
// world point by the main camera and handed to the picker (physics: the object whose contact
// shape holds the point). That object's components then get OnMouseDown, OnMouseDrag every later
// frame while the pointer stays down, and OnMouseUp when it lifts, wherever it lifts.
#include <functional>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class Node;

class WorldPointer {
public:
    /// World units in, the node to press or nullptr. Called during the Input phase.
    using Picker = std::function<Node*(Vec2 worldPoint)>;
    /// Window pixels in, world units out; nullopt when there is no camera.
    using ScreenToWorld = std::function<std::optional<Vec2>(Vec2 windowPixels)>;
    /// True when a widget takes a press at these window pixels.
    using WidgetTest = std::function<bool(Vec2 windowPixels)>;

    /// Set by the physics module; nullptr removes it. Survives InputSystem restarts.
    static void SetPicker(Picker picker);
    /// Overrides the default, the camera tagged "MainCamera" (else the first camera to draw);
    /// nullptr goes back to the default.
    static void SetScreenToWorld(ScreenToWorld convert);
    /// Set by the widget system; nullptr removes it.
    static void SetWidgetTest(WidgetTest test);

    /// Engine only: delivers this frame's pointer events, then OnMouseDrag to held presses.
    static void Dispatch();
    /// Engine only: forgets held presses.
    static void Reset();
};

}  // namespace engine
