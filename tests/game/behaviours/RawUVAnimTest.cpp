// UV scrolling of a raw image: the rectangle's position runs at `speed` per second and starts
// again from 0 past a whole texture; its size stays as laid out.
#include "behaviours/RawUVAnim.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"
#include "engine/ui/RawImage.h"

TEST_F(WorldTest, RawUVAnimScrollsTheUvRectangleAndKeepsItsSize) {
    struct Case {
        engine::Vec2 speed;
        int frames;  // of 0.25 s
        engine::Vec2 position;
    };
    const Case cases[] = {
        {{0.2f, 0}, 4, {0.2f, 0}},
        {{0, 0.5f}, 6, {0, 0.75f}},
        {{0, 0.5f}, 9, {0, 0}},          // 1.125: back to 0
        {{-0.5f, 0}, 10, {-0.125f, 0}},  // exactly -1 stays; -1.125 goes back to 0, then on
    };
    for (const auto& c : cases) {
        engine::Node& node = world.CreateNode("background");
        auto& image = node.AddComponent<engine::RawImage>();
        image.SetUvRect({0, 0, 0.5f, 2});
        auto& anim = node.AddComponent<RawUVAnim>();
        anim.img = RefTo(image);
        anim.speed = c.speed;
        Frames(c.frames, 0.25f);
        const engine::Rect uv = image.UvRect();
        EXPECT_NEAR(uv.x, c.position.x, 1e-4f) << c.frames;
        EXPECT_NEAR(uv.y, c.position.y, 1e-4f) << c.frames;
        EXPECT_EQ(uv.w, 0.5f);
        EXPECT_EQ(uv.h, 2.0f);
        world.Destroy(node);
    }
}
