#pragma once
// The loading screen's widgets: the sky and sea backdrop with a few fish, the game's name in
// large outlined letters over a line under it (in Chinese the name, in English a tagline), the
// progress bar "progressSlider" and the status label "progressTxt".
namespace engine {
class Node;
class Slider;
class Text;
}  // namespace engine

struct LoadingScreenWidgets {
    engine::Slider* progressSlider = nullptr;
    engine::Text* progressTxt = nullptr;
};

/// Builds the screen on `canvas` (a node with a Canvas).
LoadingScreenWidgets BuildLoadingScreen(engine::Node& canvas);
