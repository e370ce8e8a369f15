// Stepping waves: every `speed` seconds the items move `speed` along local x; a negative
// speed moves them by `speed` every frame.
#include "fishing/WaveAnim.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"

TEST_F(WorldTest, WaveAnimShiftsItsItemsInSteps) {
    struct Case {
        float speed;
        int frames;   // of 0.1 s
        float shift;  // of every item
    };
    const Case cases[] = {
        {0.25f, 1, 0.25f},  // the first step comes at once
        {0.25f, 2, 0.25f}, {0.25f, 3, 0.25f},
        {0.25f, 4, 0.5f},                       // the next once 0.25 s have run out: every third frame of 0.1 s
        {0.25f, 10, 1.0f}, {-0.05f, 4, -0.2f},  // negative: every frame
        {0, 5, 0},
    };
    for (const auto& c : cases) {
        engine::Node& sea = world.CreateNode("Sea");
        engine::Node& back = sea.CreateChild("wavesBack");
        engine::Node& front = sea.CreateChild("wavesFront");
        back.SetLocalPosition({-3, 1, 0});
        front.SetLocalPosition({2, -1, 0});
        auto& waves = sea.AddComponent<WaveAnim>();
        waves.speed = c.speed;
        waves.items = {back.Ref(), front.Ref()};
        Frames(c.frames, 0.1f);
        EXPECT_NEAR(back.LocalPosition().x, -3 + c.shift, 1e-4f) << c.speed << " after " << c.frames;
        EXPECT_NEAR(front.LocalPosition().x, 2 + c.shift, 1e-4f) << c.speed << " after " << c.frames;
        EXPECT_EQ(back.LocalPosition().y, 1.0f);
        world.Destroy(sea);
    }
}
