#pragma once
// Base of every screen: one way to appear and disappear, at once, with the popup grow/shrink of
// its panel, or with a fade. All tweens run on unscaled time, so screens move while the game's
// time scale is 0.
//
// The component sits on the view's root node, which stays active; `content` is the part that is
// shown and hidden. `waiting` is set while a tween owns the view, and show or hide requests are
// then refused without a word (a refused hide never runs its callback).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/ui/CanvasGroup.h"

class ViewBase : public engine::Component {
public:
    ViewBase();
    ~ViewBase() override;
    /// Every screen of this world, in no particular order: a cheap first look for what is shown.
    static const std::vector<ViewBase*>& Live();

    /// Popup grow and shrink: 0.2 s between scale 0.5 and 1. Fades: 0.4 s, linear.
    static constexpr float PopupSeconds = 0.2f;
    static constexpr float FadeSeconds = 0.4f;
    static constexpr float PopupSmallScale = 0.5f;

    /// Shown and hidden as a whole.
    engine::NodeRef content;
    /// The panel that grows and shrinks; without it the popup operations act at once.
    engine::NodeRef anim;
    /// Opacity over the whole panel, for the fades; optional.
    engine::ComponentRef<engine::CanvasGroup> canvasGroup;
    bool waiting = false;

    /// Clears `waiting` and activates `content`.
    virtual void ShowWithoutAnim();
    /// Clears `waiting` and deactivates `content`.
    virtual void HideWithoutAnim();

    /// Plays "UIClick" (also when refused), then shows with the grow tween.
    void AnimPopupShow();
    /// Shrinks, then runs `action` just before the view is hidden.
    void AnimPopupHide(std::function<void()> action = nullptr);
    /// Fades in from opacity 0; runs `action` when the fade ends. Without a fade group only
    /// `action` runs and the view is not shown.
    void AnimAlphaShow(std::function<void()> action = nullptr);
    /// Fades out; runs `action` just before the view is hidden.
    void AnimAlphaHide(std::function<void()> action = nullptr);

    /// `content` is active in the hierarchy.
    bool Shown() const;
};
