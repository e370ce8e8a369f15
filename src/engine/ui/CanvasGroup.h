#pragma once
// Opacity group over a node and everything below it: alpha multiplies the look of every widget
// inside, `interactable` false makes every button and slider inside refuse input, and
// `blocksRaycasts` false lets the pointer pass through the widgets inside to what lies behind.
// Groups nest: alphas multiply, the two flags must hold at every level.
#include "engine/core/Component.h"
#include "engine/core/SceneRevision.h"

namespace engine {

class Node;

class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;
    CanvasGroup(const CanvasGroup&) = delete;
    CanvasGroup& operator=(const CanvasGroup&) = delete;

    float Alpha() const { return alpha; }
    /// Clamped to [0, 1].
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { detail::SetCounted(blocksRaycasts, value); }

    /// Whether every enabled group on `node` and above lets widgets there take input.
    static bool AllowsInteraction(const Node& node);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
