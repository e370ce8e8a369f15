#pragma once
// Turns the pointer events of a widget into callbacks that a layout assigns, each given the
// widget's own node. Calls come in the input phase of the frame (see engine/ui/PointerHandlers.h).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Node;
}

class OnUIEvent : public engine::Component,
                  public engine::IPointerClickHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler {
public:
    using Callback = std::function<void(engine::Node& self)>;

    Callback onClick;
    Callback onDown;
    Callback onUp;
    Callback onEnter;
    Callback onExit;

    void OnPointerClick(const engine::PointerEventData& e) override;
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnPointerExit(const engine::PointerEventData& e) override;

private:
    void Raise(const Callback& callback);
};
