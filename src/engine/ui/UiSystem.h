#pragma once
// The widget toolkit's place in the frame: the widget stage of the Input phase (layout, hit
// tests, pointer events) ahead of world objects, the widget test that keeps presses on widgets
// away from world objects, and the canvas overlay pass of the renderer (order 100).
//
// Create it after the InputSystem and, when there is a window, after the Renderer is open;
// destroy it before them.
#include <optional>

#include "engine/core/Math.h"
#include "engine/ui/EventSystem.h"

struct SDL_Renderer;

namespace engine {

class Node;

class UiSystem {
public:
    UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem();

    static UiSystem* Current();
    EventSystem& Events() { return events; }

    /// Draws every active canvas, lowest sortOrder first, in window pixels.
    static void Draw(SDL_Renderer* renderer);
    /// Centre of a widget in window pixels; nullopt for nodes not on a canvas.
    static std::optional<Vec2> ScreenCenter(const Node& node);

private:
    EventSystem events;
    int stageId = 0;
    int passId = 0;
};

}  // namespace engine
