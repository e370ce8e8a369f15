/*
 * Checks that the first GameStatus stays the shared instance across a scene change while a later
 * one destroys its own node, and pins two constants.
 */
#include "startup/GameStatus.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"

namespace {

class GameStatusTest : public WorldTest {
protected:
    GameStatus& Make() { return world.CreateNode("GameStatus").AddComponent<GameStatus>(); }
};

TEST_F(GameStatusTest, TheFirstInstanceSurvivesAndASecondDestroysItself) {
    GameStatus& first = Make();
    EXPECT_EQ(GameStatus::Instance, &first);
    EXPECT_TRUE(first.optimize);
    EXPECT_EQ(first.GetNode().GetScene(), &world.PersistentScene());
    first.isFishing = true;

    world.RegisterScene("Other", [](engine::Scene&) {});
    world.LoadScene(1);
    GameStatus& second = Make();
    // The duplicate is marked destroyed at once, before any frame runs, and the flag set on the
    // first one is kept.
    EXPECT_TRUE(second.GetNode().IsDestroyed());
    Frames(1);
    EXPECT_EQ(GameStatus::Instance, &first);
    EXPECT_TRUE(GameStatus::Instance->isFishing);
}

TEST(GameStatusConstants, DepthAndWaterWidth) {
    EXPECT_FLOAT_EQ(GameStatus::depthometer, 0.7f);
    EXPECT_FLOAT_EQ(GameStatus::horizontalLimit, 25.0f);
}

}  // namespace
