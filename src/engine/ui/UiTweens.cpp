#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Tween UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* p = &group;
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             group.RefAs(p));
}

Tween UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    Graphic* p = &graphic;
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             graphic.RefAs(p));
}

Tween UiTweens::Fill(Image& image, float endAmount, float duration) {
    Image* p = &image;
    return Tweens::To<float>([p] { return p->FillAmount(); }, [p](float v) { p->SetFillAmount(v); }, endAmount,
                             duration, image.RefAs(p));
}

}  // namespace engine
