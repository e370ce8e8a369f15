// Frame animation: frames at the animation's seconds per frame, looping; switching by name
// restarts only a different animation; an unknown name is logged and freezes the picture.
#include "behaviours/SpriteAnim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

class SpriteAnimTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Node& node = world.CreateNode("figure");
        renderer = &node.AddComponent<engine::SpriteRenderer>();
        anim = &node.AddComponent<SpriteAnim>();
        anim->icon = RefTo(*renderer);
        anim->anims = {{"idle", 0.1f, {a, b, c}}, {"walk", 0.05f, {w1, w2}}, {"frozen", 0, {a}}, {"empty", 0.1f, {}}};
        anim->nowName = "idle";
    }
    void TearDown() override {
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
    }
    // The picture shown after each of `n` frames of 0.05 s.
    std::vector<SpritePtr> Shown(int n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < n; ++i) {
            Frames(1, 0.05f);
            out.push_back(renderer->GetSprite());
        }
        return out;
    }

    SpritePtr a = std::make_shared<engine::Sprite>(), b = std::make_shared<engine::Sprite>(),
              c = std::make_shared<engine::Sprite>(), w1 = std::make_shared<engine::Sprite>(),
              w2 = std::make_shared<engine::Sprite>();
    engine::SpriteRenderer* renderer = nullptr;
    SpriteAnim* anim = nullptr;
    std::vector<std::string> errors;
    int logId = 0;
};

}  // namespace

TEST_F(SpriteAnimTest, PlaysTheStartAnimationFrameByFrameAndLoops) {
    // 0.1 s per frame: the first frame at once, then one every second 0.05 s frame.
    EXPECT_EQ(Shown(7), (std::vector<SpritePtr>{a, a, b, b, c, c, a}));
    EXPECT_EQ(anim->nowName, "idle");
}

TEST_F(SpriteAnimTest, ALongFrameDropsItsOvershoot) {
    Frames(1, 0.05f);  // a
    Frames(1, 0.35f);  // b, though 3.5 frames' time went by
    EXPECT_EQ(renderer->GetSprite(), b);
    EXPECT_FLOAT_EQ(anim->_speed, 0.1f);
    EXPECT_EQ(Shown(2), (std::vector<SpritePtr>{b, c}));
}

TEST_F(SpriteAnimTest, SwitchingByName) {
    Shown(3);  // idle at b, next c
    anim->PlayAnim("idle");
    EXPECT_EQ(anim->index, 2) << "the animation playing is not restarted";
    EXPECT_EQ(Shown(2), (std::vector<SpritePtr>{b, c}));

    anim->PlayAnim("walk");
    EXPECT_EQ(anim->nowName, "walk");
    EXPECT_EQ(Shown(3), (std::vector<SpritePtr>{w1, w2, w1}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteAnimTest, AnUnknownNameIsLoggedAndThePictureKeepsItsLastFrame) {
    Shown(3);
    anim->PlayAnim("swim");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "没有找到动画：swim");
    EXPECT_FALSE(anim->nowAnim.has_value());
    EXPECT_EQ(Shown(4), (std::vector<SpritePtr>(4, b)));
}

TEST_F(SpriteAnimTest, HoldsWithoutSpeedFramesOrPicture) {
    for (const char* name : {"frozen", "empty"}) {
        renderer->SetSprite(w2);
        anim->PlayAnim(name);
        EXPECT_EQ(Shown(3), (std::vector<SpritePtr>(3, w2))) << name;
    }
    anim->PlayAnim("walk");
    anim->icon = {};
    Frames(3, 0.05f);
    EXPECT_EQ(anim->index, 0);
}
