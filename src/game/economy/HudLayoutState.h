#pragma once
// The main screen's layout for the headless driver's `state` answer.

/// Adds the driver's state field "hud": {"screen": [w, h] window pixels, "widgets": [{"path",
/// "rect": [x, y, w, h] window pixels, y down, "button"}]} for every widget shown on the main
/// screen's shown panel (its direct children), at their current scale, and "labels": [{"path",
/// "text", "rect"}] for every world label with a text that reaches onto the screen, projected
/// by the camera that draws it.
void RegisterHudLayoutState();
