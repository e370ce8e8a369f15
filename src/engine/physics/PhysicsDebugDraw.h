#pragma once
// Outlines of every contact shape over the frame, for authoring and QA: triggers green, solid
// shapes cyan, each drawn through the camera that shows its node's layer. An overlay pass of
// the renderer (order Renderer::PhysicsDebugOrder); the key "F3" shows and hides it.
// Create it after the Renderer and the World; destroy it before either.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"

struct SDL_Renderer;

namespace engine {

class Renderer;
class Collider2D;

class PhysicsDebugDraw {
public:
    PhysicsDebugDraw(Renderer& renderer, bool visible);
    ~PhysicsDebugDraw();
    PhysicsDebugDraw(const PhysicsDebugDraw&) = delete;
    PhysicsDebugDraw& operator=(const PhysicsDebugDraw&) = delete;

    bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }

    struct Outline {
        const Collider2D* collider;
        std::vector<Vec2> points;  // closed loop in window pixels
    };
    /// The outlines of every shape taking part in physics, mapped through `view`.
    static std::vector<Outline> Outlines(const CameraView& view);

private:
    void Draw(SDL_Renderer* sdl) const;

    Renderer& renderer;
    bool visible;
    int passId = 0;
    int hookId = 0;
};

}  // namespace engine
