/*
 * Makes each tween by handing Tweens::To a getter, a setter, an end value and a reference to the
 * component as target. The lambdas capture a raw pointer, so they hold no ownership of the
 * component.
 */
#include "engine/render/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween RenderTweens::Fade(SpriteRenderer& r, float endAlpha, float duration) {
    SpriteRenderer* p = &r;
    // Only alpha is written, so a change to r, g or b made during the fade is kept.
    return Tweens::To<float>([p] { return p->GetColor().a; }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             RefTo(r));
}

Tween RenderTweens::Fade(WorldText& label, float endAlpha, float duration) {
    WorldText* p = &label;
    return Tweens::To<float>([p] { return p->Alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration,
                             RefTo(label));
}

Tween RenderTweens::Tint(SpriteRenderer& r, Color end, float duration) {
    SpriteRenderer* p = &r;
    // Writes alpha too, so a Fade running on the same renderer competes with it.
    return Tweens::To<Color>([p] { return p->GetColor(); }, [p](Color c) { p->SetColor(c); }, end, duration, RefTo(r));
}

Tween RenderTweens::OrthoSize(Camera& camera, float end, float duration) {
    Camera* p = &camera;
    return Tweens::To<float>([p] { return p->OrthographicSize(); }, [p](float s) { p->SetOrthographicSize(s); }, end,
                             duration, RefTo(camera));
}

}  // namespace engine
