/*
 * Plays one named animation at a time. PlayAnim copies the matching entry and rewinds the timer
 * and index; LateUpdate runs the timer down and hands the next frame to the renderer.
 */
#include "behaviours/SpriteAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void SpriteAnim::Start() { PlayAnim(nowName); }

void SpriteAnim::PlayAnim(const std::string& name) {
    if (nowAnim && nowAnim->name == name) return;
    nowName = name;
    // Zero makes the next LateUpdate show frame 0 at once, without waiting out the previous
    // animation's delay.
    _speed = 0;
    index = 0;
    nowAnim.reset();
    for (const AnimSprite& anim : anims)
        if (anim.name == name) {
            nowAnim = anim;
            return;
        }
    engine::Log::Error("没有找到动画：{}", name);
}

void SpriteAnim::LateUpdate() {
    engine::SpriteRenderer* renderer = icon.Get();
    if (!renderer || !nowAnim || nowAnim->speed <= 0 || nowAnim->sprites.empty()) return;
    // With speed 0.1 and updates of 0.04 s the timer goes 0.06, 0.02, -0.02, so the frame changes
    // on the third update.
    _speed -= engine::Time::DeltaTime();
    if (_speed > 0) return;
    // The overshoot is dropped: a long frame does not make the next one shorter.
    _speed = nowAnim->speed;
    const auto& frames = nowAnim->sprites;
    if (index >= 0 && index < static_cast<int>(frames.size()))
        renderer->SetSprite(frames[static_cast<std::size_t>(index)]);
    ++index;
    if (index >= static_cast<int>(frames.size())) index = 0;
}
