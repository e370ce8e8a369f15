#pragma once
// A ribbon left behind a moving node: points older than `Time` seconds (scaled game time) drop
// off, and width and colour fade from the head to the tail.
#include <deque>

#include "engine/render/Renderable.h"

namespace engine {

class TrailRenderer : public Renderable {
public:
    /// Seconds a point stays.
    float Time() const { return lifetime; }
    void SetTime(float seconds) { lifetime = seconds; }
    /// While off, no new points are added (old ones still fade out).
    bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }
    /// Drops every point at once.
    void Clear() { points.clear(); }
    /// World units at the head and at the tail.
    void SetWidth(float head, float tail) {
        headWidth = head;
        tailWidth = tail;
    }
    void SetColors(Color head, Color tail) {
        headColor = head;
        tailColor = tail;
    }
    /// A new point is kept when the node moved at least this far (world units) from the last.
    void SetMinVertexDistance(float d) { minVertexDistance = d; }
    int PointCount() const { return static_cast<int>(points.size()); }

    void LateUpdate() override;
    void Draw(SDL_Renderer* sdl, const CameraView& view) override;

private:
    struct Point {
        Vec2 position;
        double born;
    };
    void OnRenderDisable() override { points.clear(); }

    std::deque<Point> points;
    float lifetime = 0.5f;
    bool emitting = true;
    float headWidth = 0.1f, tailWidth = 0.0f;
    Color headColor = Color::White(), tailColor = {1, 1, 1, 0};
    float minVertexDistance = 0.02f;
};

}  // namespace engine
