#pragma once
// The loading screen's stop sign for defective shipped data: a popup naming the file, line,
// column and reason, and the one way out, "退出游戏", which confirm or close (keys or pad) press
// as a tap would. Nothing under it takes input.
#include <string>

#include "engine/core/NodeRef.h"
#include "ui/ViewBase.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class DataErrorView : public ViewBase {
public:
    /// The label that holds the message ("errorTxt").
    engine::Text* errorTxt = nullptr;
    /// The quit button ("btnQuit").
    engine::ComponentRef<engine::Button> btnQuit;

    /// Grows in over the loading screen with `mes` and a sound.
    void Show(const std::string& mes);
    /// Ends the game with exit code 1 (the game could not start).
    void ClickQuit();
    /// The message shown, empty while hidden.
    std::string Message() const;

    void Update() override;
};

/// Builds "DataErrorView" (hidden) under `canvas`.
DataErrorView& BuildDataErrorView(engine::Node& canvas);
