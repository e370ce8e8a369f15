#pragma once
// Keeps a full-screen view's widgets whole on a small canvas. The view is laid out on a canvas at
// least `design` units large; where the real canvas is smaller (a narrow window, a large
// interface size), the node is laid out at a size of the canvas's shape that holds `design` and
// shrunk to the screen, so corners stay corners and nothing meets.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ScreenFit : public engine::Component {
public:
    engine::Vec2 design{};

    /// The scale the node is shrunk by on the current canvas: 1 where it has room.
    float Fit() const;
    void LateUpdate() override;

private:
    void Apply();

    engine::Vec2 fittedFor{};
};

/// Gives `content` (a node covering its parent) the fit to `design`.
void FitScreen(engine::Node& content, engine::Vec2 design);
