#pragma once
// Orthographic camera on a node: it looks at its node's world x/y, shows `OrthographicSize`
// world units from the centre to the top edge of its viewport, and draws the renderables whose
// node layer is in its culling mask. Cameras draw in increasing `Depth`; shaking the camera is
// moving (shaking) its node.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/CameraView.h"

namespace engine {

enum class CameraClear { SolidColor, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    /// Half-height of the view in world units.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float halfHeight) { orthographicSize = halfHeight > 1e-4f ? halfHeight : 1e-4f; }
    Color BackgroundColor() const { return background; }
    void SetBackgroundColor(Color c) { background = c; }
    CameraClear ClearFlags() const { return clear; }
    void SetClearFlags(CameraClear c) { clear = c; }
    /// Bit n set: nodes on layer n are drawn. All layers by default.
    std::uint32_t CullingMask() const { return cullingMask; }
    void SetCullingMask(std::uint32_t mask) { cullingMask = mask; }
    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    /// Viewport as fractions of the window, origin at the top-left; {0, 0, 1, 1} is the whole window.
    Rect Viewport() const { return viewport; }
    void SetViewport(Rect normalized) { viewport = normalized; }

    /// This frame's mapping, from the node's position and the current Screen size.
    CameraView View() const;
    /// Window pixels (top-left origin, y down) to a world point with z = 0.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;
    /// World point to window pixels.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// World units per window pixel, the camera's zoom.
    float UnitsPerPixel() const { return 1.0f / View().scale; }
    bool Draws(int layer) const { return (cullingMask >> layer) & 1u; }

    /// Enabled cameras on active nodes, in drawing order (depth, then creation order).
    static std::vector<Camera*> AllByDepth();
    /// The camera drawn last among those that draw `layer` (what the player sees of a node on
    /// that layer), or nullptr. Pointer picking and the driver map world objects through it.
    static Camera* ForLayer(int layer);

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool DrawnBefore(const Camera* a, const Camera* b);
    float orthographicSize = 5.0f;
    Color background = Color::Hex(0x314D79);
    CameraClear clear = CameraClear::SolidColor;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    Rect viewport{0, 0, 1, 1};
    std::uint64_t serial;
    bool listed = false;
};

}  // namespace engine
