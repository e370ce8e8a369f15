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

// A query of one layer leaves the moves of shapes on other layers for later; whatever it left
// reaches the next query that can meet those shapes, also after they changed layer.
TEST_F(LayerCollisionTest, AQueryOfOneLayerSeesEveryMoveOnItWhateverOtherQueriesCameBetween) {
    Node& swimmer = Box("swimmer", {0, 0});
    swimmer.SetLayer(9);
    Box("rock", {0, 20}, {1, 1}, Moves::NoBody);
    Frames(1);
    const int layer0 = 1 << 0, layer9 = 1 << 9;

    swimmer.SetPosition({5, 0, 0});
    EXPECT_EQ(Physics2D::Raycast({-3, 20}, {1, 0}, 10, layer0).node->Name(), "rock");
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, layer9), nullptr);
    ASSERT_NE(Physics2D::OverlapPoint({5, 0}, layer9), nullptr);

    swimmer.SetPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::Raycast({-3, 20}, {1, 0}, 10, layer0).node->Name(), "rock");
    swimmer.SetLayer(0);
    const RaycastHit2D hit = Physics2D::Raycast({7, 0}, {1, 0}, 10, layer0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.node, &swimmer);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}, layer9), nullptr);
}

// A shoal on a layer that ignores itself finds its pairs in its own way; it must meet the
// shapes of other layers on the very frames any shape would, also when a query of its own
// layer synced it earlier in the frame, and when one of it shrinks to nothing and comes back.
TEST_F(LayerCollisionTest, AShoalThatIgnoresItselfMeetsOtherLayersOnTheFramesAnyShapeWould) {
    enum class Shoal { Plain, IgnoresItself, IgnoresItselfAndIsQueried };
    auto run = [this](Shoal shoal) {
        Physics2D::IgnoreLayerCollision(9, 9, shoal != Shoal::Plain);
        std::vector<Node*> fish;
        for (int i = 0; i < 3; ++i) {
            fish.push_back(&Box("fish" + std::to_string(i), {-12.0f, 0.4f * static_cast<float>(i)}));
            fish.back()->SetLayer(9);
        }
        // The fastest is swept along its path: it would jump over the rock otherwise.
        fish[2]->GetComponent<Rigidbody2D>()->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
        Node& rock = Box("rock", {0, 0}, {1, 1}, Moves::NoBody);
        Node& hook = Box("hook", {3, 0.5f}, {0.5f, 0.5f});
        const float speeds[] = {0.25f, 0.3f, 2.5f};
        std::vector<std::string> calls;
        for (int frame = 0; frame < 90; ++frame) {
            for (std::size_t i = 0; i < 3; ++i) fish[static_cast<std::size_t>(i)]->Translate({speeds[i], 0, 0});
            hook.Translate({-0.3f, 0, 0});
            if (frame == 38) fish[1]->SetLocalScale({0, 0, 0});
            if (frame == 40) fish[1]->SetLocalScale({1, 1, 1});
            if (shoal == Shoal::IgnoresItselfAndIsQueried) Physics2D::OverlapPoint({-10, -10}, 1 << 9);
            Frames(1);
            for (std::string& call : Take())
                if (call.rfind("fish", 0) != 0 || call.find(":fish") == std::string::npos)
                    calls.push_back(std::to_string(frame) + " " + call);
        }
        for (Node* n : fish) world.Destroy(*n);
        world.Destroy(rock);
        world.Destroy(hook);
        Frames(1);
        Take();
        return calls;
    };
    const std::vector<std::string> plain = run(Shoal::Plain);
    EXPECT_NE(std::find(plain.begin(), plain.end(), "38 fish1.Exit:rock"), plain.end());
    EXPECT_EQ(run(Shoal::IgnoresItself), plain);
    EXPECT_EQ(run(Shoal::IgnoresItselfAndIsQueried), plain);
}
