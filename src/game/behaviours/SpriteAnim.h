#pragma once
// Frame-by-frame animation of a picture: a list of named animations, each a row of frames
// shown at a fixed number of seconds per frame, looping. The deck figure plays "idle" and
// "walk" through it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NodeRef.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

struct AnimSprite {
    std::string name;
    /// Seconds (scaled time) per frame; 0 or less holds the current frame.
    float speed = 0;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

class SpriteAnim : public engine::Component {
public:
    /// The picture that shows the frames.
    engine::ComponentRef<engine::SpriteRenderer> icon;
    std::vector<AnimSprite> anims;
    /// Set in the layout: the animation played at Start; afterwards the current one.
    std::string nowName;
    /// A copy of the animation playing, taken by PlayAnim; empty while nothing plays.
    std::optional<AnimSprite> nowAnim;
    /// Seconds left until the next frame.
    float _speed = 0;
    /// The frame shown next.
    int index = 0;

    void Start() override;
    void LateUpdate() override;

    /// Switches to the animation `name` from its first frame. The animation already playing
    /// is not restarted. A name no animation has logs "没有找到动画：" + name and stops
    /// playing; the picture keeps its last frame.
    void PlayAnim(const std::string& name);
};
