/*
 * Draws collider outlines as closed line loops in an overlay pass of the renderer. The constructor
 * registers that pass and a frame hook that toggles visibility on a key press; the destructor
 * removes both. While visible, Draw asks Outlines for the shapes as seen by each camera, keeps
 * those whose layer that camera shows, and strokes them.
 */
#include "engine/physics/PhysicsDebugDraw.h"

#include <SDL.h>
#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int CircleSegments = 24;

// Places the outline in the world with `xf`, then maps each point through `view`: a circle becomes
// 24 points 15 degrees apart, a polygon its own vertices. Other shape types give an empty list,
// which Draw skips.
std::vector<Vec2> Loop(const b2Shape& shape, const b2Transform& xf, const CameraView& view) {
    std::vector<Vec2> out;
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& c = static_cast<const b2CircleShape&>(shape);
        const b2Vec2 centre = b2Mul(xf, c.m_p);
        for (int i = 0; i < CircleSegments; ++i) {
            const float a = 2 * Pi * static_cast<float>(i) / CircleSegments;
            out.push_back(view.ToScreen({centre.x + c.m_radius * std::cos(a), centre.y + c.m_radius * std::sin(a)}));
        }
    } else if (shape.GetType() == b2Shape::e_polygon) {
        const auto& p = static_cast<const b2PolygonShape&>(shape);
        for (int i = 0; i < p.m_count; ++i) {
            const b2Vec2 v = b2Mul(xf, p.m_vertices[i]);
            out.push_back(view.ToScreen({v.x, v.y}));
        }
    }
    return out;
}

}  // namespace

PhysicsDebugDraw::PhysicsDebugDraw(Renderer& renderer, bool visible) : renderer(renderer), visible(visible) {
    // Both callbacks capture `this`, so the object must stay at its address until the destructor
    // has removed them.
    passId = renderer.AddPass(Renderer::PhysicsDebugOrder, [this](SDL_Renderer* sdl) {
        if (this->visible) Draw(sdl);
    });
    hookId = World::Get().AddHook(FrameStage::Tweens, [this] {
        if (Input::GetKeyDown("F3")) this->visible = !this->visible;
    });
}

PhysicsDebugDraw::~PhysicsDebugDraw() {
    renderer.RemovePass(passId);
    if (World::Exists()) World::Get().RemoveHook(hookId);
}

std::vector<PhysicsDebugDraw::Outline> PhysicsDebugDraw::Outlines(const CameraView& view) {
    std::vector<Outline> out;
    auto* world = detail::PhysicsWorld::Find();
    if (!world) return out;
    // Applies queued moves and rebuilds first, so the outlines match where the nodes are now.
    world->SyncAll();
    world->ForEachShape([&](const b2Shape& shape, const b2Transform& xf, const Collider2D& collider) {
        out.push_back({&collider, Loop(shape, xf, view)});
    });
    return out;
}

void PhysicsDebugDraw::Draw(SDL_Renderer* sdl) const {
    // One camera per layer shows a node; its view maps that node's outlines.
    std::vector<Outline> outlines;
    for (Camera* camera : Camera::AllByDepth()) {
        const CameraView view = camera->View();
        // Outlines returns every shape for each camera, so this test is what keeps a shape from
        // being drawn once per camera.
        for (Outline& o : Outlines(view))
            if (Camera::ForLayer(o.collider->GetNode().Layer()) == camera) outlines.push_back(std::move(o));
    }
    for (const Outline& o : outlines) {
        if (o.points.size() < 2) continue;
        if (o.collider->IsTrigger())
            SDL_SetRenderDrawColor(sdl, 80, 255, 120, 255);
        else
            SDL_SetRenderDrawColor(sdl, 80, 220, 255, 255);
        std::vector<SDL_FPoint> loop;
        for (Vec2 p : o.points) loop.push_back({p.x, p.y});
        // SDL draws an open polyline, so the first point is repeated to close it: 4 corners become
        // 5 points and 4 lines.
        loop.push_back(loop.front());
        SDL_RenderDrawLinesF(sdl, loop.data(), static_cast<int>(loop.size()));
    }
}

}  // namespace engine
