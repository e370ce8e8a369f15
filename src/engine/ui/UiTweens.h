#pragma once
// Tweens of widget types, built on Tweens::To with the component as target: a destroyed widget
// stops its tweens quietly, and Tweens::Kill(RefTo(widget)) stops them on purpose.
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

class UiTweens {
public:
    /// Opacity of a group to `endAlpha` in `duration` seconds.
    static Tween Fade(CanvasGroup& group, float endAlpha, float duration);
    /// Alpha of an image's or label's colour.
    static Tween Fade(Graphic& graphic, float endAlpha, float duration);
    /// Fill amount of an image, 0..1.
    static Tween Fill(Image& image, float endAmount, float duration);
};

}  // namespace engine
