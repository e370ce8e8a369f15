#pragma once
// Root of a widget tree. The canvas is the reference 1920x1080 layout scaled to the window
// height: one canvas unit is Screen::Height() / 1080 window pixels, and the canvas is as wide as
// the window's aspect asks (1920 at 16:9, wider on a long phone). A UI scale above 1 makes
// every unit larger (the canvas then has fewer units), but never so large that the canvas gets
// smaller than the layouts' minimum size; below 1 it makes units smaller. Canvas space: origin at the
// bottom-left, x right, y up, in canvas units. Widgets are nodes below the canvas's node with a
// RectTransform; canvases draw in ascending sortOrder, and the top one takes the pointer first.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneRevision.h"

namespace engine {

class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 1920.0f;
    static constexpr float ReferenceHeight = 1080.0f;

    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { detail::SetCounted(sortOrder, value); }

    /// Window pixels per canvas unit.
    static float Scale();
    /// The player's interface size (1 = the reference), and the smallest canvas, in units,
    /// that the layouts need, for every window shape (width over height) or one for all; a
    /// scale above 1 stops where the canvas would get smaller.
    static void SetUiScale(float factor);
    static void SetMinimumSize(Vec2 units);
    static void SetMinimumSize(std::function<Vec2(float aspect)> byAspect);
    /// The scale in force after the minimum size: what Scale() multiplies the reference by.
    static float EffectiveUiScale();
    /// Canvas size in canvas units for the current window.
    static Vec2 Size();
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    static Vec2 ScreenToCanvas(Vec2 windowPixels);

    /// Active top-level canvases (no canvas above them), lowest sortOrder first; equal orders
    /// in the order they were created. Valid until the scene changes; do not keep.
    static std::vector<Canvas*> ActiveRoots();
    /// The same into `out`, whose room is kept (every widget pass asks).
    static void ActiveRoots(std::vector<Canvas*>& out);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortOrder = 0;
    long long serial = 0;
};

}  // namespace engine
