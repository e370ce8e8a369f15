/*
 * Refits the view whenever the canvas size changes, starting at once from FitScreen.
 */
#include "ui/ScreenFit.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

float ScreenFit::Fit() const {
    const engine::Vec2 canvas = engine::Canvas::Size();
    if (design.x <= 0 || design.y <= 0) return 1;
    return std::min({1.0f, canvas.x / design.x, canvas.y / design.y});
}

void ScreenFit::LateUpdate() {
    if (engine::Canvas::Size() != fittedFor) Apply();
}

void ScreenFit::Apply() {
    fittedFor = engine::Canvas::Size();
    auto* rect = GetNode().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const float fit = Fit();
    if (fit >= 1) {
        rect->Stretch();
    } else {
        // For a 1280 by 720 design on a 1024 by 720 canvas, fit is 0.8: the node becomes 1280 by
        // 900 and scales back to exactly the canvas.
        rect->Place({0.5f, 0.5f}, fittedFor * (1 / fit));
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
    }
    GetNode().SetLocalScale({fit, fit, 1});
}

void FitScreen(engine::Node& content, engine::Vec2 design) {
    auto& fit = content.AddComponent<ScreenFit>();
    fit.design = design;
    // The design must be set first, as Fit reads it.
    fit.LateUpdate();
}
