#include "PhysicsFixture.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

class LayerCollisionTest : public PhysicsTest {
protected:
    void TearDown() override { Physics2D::IgnoreLayerCollision(9, 9, false); }
};

}  // namespace

TEST_F(LayerCollisionTest, IgnoredLayersDoNotReportEachOtherButStillMeetOthers) {
    Physics2D::IgnoreLayerCollision(9, 9);
    Box("a", {0, 0}).SetLayer(9);
    Box("b", {0.5f, 0}).SetLayer(9);
    Box("hook", {-0.5f, 0});
    Frames(1);
    const auto calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Enter:b"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Enter:hook"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Enter:hook"), 1);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 9));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 0));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 40));  // out of range: nothing ignored
}

TEST_F(LayerCollisionTest, AShapeThatChangesLayerFollowsTheRulesOfItsNewLayer) {
    Physics2D::IgnoreLayerCollision(9, 9);
    Node& a = Box("a", {0, 0});
    a.SetLayer(9);
    Box("b", {0.5f, 0}).SetLayer(9);
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Enter:b"), 0);
    a.SetLayer(0);
    Frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Enter:b"), 1);
    // Queries find it on its new layer only.
    EXPECT_EQ(Physics2D::OverlapPoint({-0.3f, 0}, 1 << 9), nullptr);
    ASSERT_NE(Physics2D::OverlapPoint({-0.3f, 0}, 1 << 0), nullptr);
    EXPECT_EQ(&Physics2D::Raycast({-3, 0}, {1, 0}, 10).collider->GetNode(), &a);
}
