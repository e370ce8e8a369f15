// What a burst shows on screen: each of its pieces where it has flown, fading with age, and
// nothing once the burst is over.
#include <gtest/gtest.h>

#include <cmath>

#include "render/RenderFixture.h"
#include "scraping/BreakEffect.h"

using engine::Color;

TEST_F(RenderTest, ABurstDrawsEachPieceWhereItHasFlownAndNothingOnceItIsOver) {
    engine::Node& node = world.CreateNode("burst");
    node.SetPosition({-2, 0, 0});
    auto& burst = node.AddComponent<BreakEffect>();
    // A still red square two units right of the burst (the screen's centre), and a green one
    // that flies up fast from two units left of it.
    burst.particles.push_back({Solid(Color{1, 0, 0, 1}), {1, 1}, {0, 0}, 0, {2, 0, 0}, {2, 0, 0}});
    burst.particles.push_back({Solid(Color{0, 1, 0, 1}), {1, 1}, {0, 40}, 0, {-2, 0, 0}, {-2, 0, 0}});
    Frames(6);
    Shot();
    const Rgb still = Pixel(160, 90);
    EXPECT_GT(still[0], 180);  // red, faded a little over the blue background
    EXPECT_LT(still[0], 255);
    EXPECT_GT(still[2], 0);
    EXPECT_EQ(Pixel(160 - 72, 90), Blue);  // the green square has left its start
    const engine::Vec3 flown = burst.particles[1].position;
    ASSERT_GT(flown.y, 1);
    const Rgb moving = Pixel(160 + static_cast<int>(std::lround((flown.x - 2) * 18)),
                             90 - static_cast<int>(std::lround(flown.y * 18)));
    EXPECT_GT(moving[1], 180);
    EXPECT_EQ(moving[0], 0);

    Frames(30);
    EXPECT_FALSE(node.ActiveSelf());
    Shot();
    EXPECT_EQ(Pixel(160, 90), Blue);
}
