#pragma once
// A straight line between two points (the fishing line): width in world units and a colour that
// may change from start to end.
#include "engine/render/Renderable.h"

namespace engine {

class LineRenderer : public Renderable {
public:
    /// Point 0 or 1, in world space or (with SetUseWorldSpace(false)) in the node's local space.
    void SetPosition(int index, Vec3 point);
    Vec3 GetPosition(int index) const { return points[index == 0 ? 0 : 1]; }
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }
    /// World units.
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    void Draw(SDL_Renderer* sdl, const CameraView& view) override;

private:
    Vec3 points[2];
    bool useWorldSpace = true;
    float startWidth = 0.05f, endWidth = 0.05f;
    Color startColor = Color::White(), endColor = Color::White();
};

}  // namespace engine
