#pragma once
// Tweens of render types, built on Tweens::To with the component as target, so
// Tweens::Kill(RefTo(*renderer)) stops them and a destroyed component stops them quietly.
// A camera shake is a shake of its node: Tweens::ShakePosition(camera.GetNode(), ...).
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class SpriteRenderer;
class WorldText;

class RenderTweens {
public:
    /// Alpha of the tint to `endAlpha` in `duration` seconds.
    static Tween Fade(SpriteRenderer& renderer, float endAlpha, float duration);
    static Tween Fade(WorldText& label, float endAlpha, float duration);
    /// Whole tint (alpha included) to `end`.
    static Tween Tint(SpriteRenderer& renderer, Color end, float duration);
    /// Orthographic half-height ("camera size") to `end` world units.
    static Tween OrthoSize(Camera& camera, float end, float duration);
};

}  // namespace engine
