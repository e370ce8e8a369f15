/*
 * Wraps a widget property in a getter and a setter for Tweens::To, so the tween works through the
 * component's own accessors.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* p = &group;
    // The closures hold a plain pointer, which does not keep the group alive; the RefTo target
    // ties the tween to its lifetime.
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             RefTo(group));
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* p = &graphic;
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             RefTo(graphic));
}

Tween UiTweens::Fill(Image& image, float endAmount, float duration) {
    Image* p = &image;
    return Tweens::To<float>([p] { return p->FillAmount(); }, [p](float v) { p->SetFillAmount(v); }, endAmount,
                             duration, RefTo(image));
}

}  // namespace engine
