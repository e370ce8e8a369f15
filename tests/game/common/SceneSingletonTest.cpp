// The scene-singleton base: who holds `Instance`, and that it never dangles.
#include "services/SceneSingleton.h"

#include <gtest/gtest.h>

#include "core/WorldFixture.h"

namespace {

struct PerScene : SceneSingleton<PerScene> {
    void Awake() override { Publish(); }
};

// Records what PublishSurviving() answered in `kept` and counts calls to the static Unpublished()
// hook.
struct Surviving : SceneSingleton<Surviving> {
    static inline int unpublished = 0;
    static void Unpublished() { ++unpublished; }
    bool kept = false;
    void Awake() override { kept = PublishSurviving(); }
};

}  // namespace

TEST_F(WorldTest, APerSceneSingletonIsTheNewestAndGoesWithItsObject) {
    auto& first = world.CreateNode("a").AddComponent<PerScene>();
    auto& second = world.CreateNode("b").AddComponent<PerScene>();
    EXPECT_EQ(PerScene::Instance, &second);
    // The older one going leaves the newer one published.
    world.Destroy(first.GetNode());
    Frames(1);
    EXPECT_EQ(PerScene::Instance, &second);
    world.Destroy(second.GetNode());
    Frames(1);
    EXPECT_EQ(PerScene::Instance, nullptr);
}

TEST_F(WorldTest, ASurvivingSingletonKeepsTheFirstAndALaterDuplicateDestroysItself) {
    // The counter is static and keeps its value from one test to the next, so a test that reads it
    // has to zero it first.
    Surviving::unpublished = 0;
    auto& first = world.CreateNode("a").AddComponent<Surviving>();
    auto& second = world.CreateNode("b").AddComponent<Surviving>();
    EXPECT_TRUE(first.kept);
    EXPECT_FALSE(second.kept);
    // The duplicate's `kept` is false at once, but its node is looked for only after a frame has
    // run.
    Frames(1);
    EXPECT_EQ(world.FindPath("b"), nullptr);
    EXPECT_EQ(Surviving::Instance, &first);
    EXPECT_EQ(first.GetNode().GetScene(), &world.PersistentScene());
    // The duplicate going was no unpublishing.
    EXPECT_EQ(Surviving::unpublished, 0);
    world.Destroy(first.GetNode());
    Frames(1);
    EXPECT_EQ(Surviving::Instance, nullptr);
    EXPECT_EQ(Surviving::unpublished, 1);
}

TEST(SceneSingleton, AWorldTornDownWithoutCallbacksClearsTheInstance) {
    Surviving::unpublished = 0;
    {
        // The end of this scope runs the World destructor with no Destroy() and no frame before
        // it. Instance is static and outlives the world, so it has to be null by then, and the
        // hook has to have run once.
        engine::World world;
        world.RegisterScene("Test", [](engine::Scene&) {});
        world.LoadScene(0);
        world.CreateNode("a").AddComponent<Surviving>();
        ASSERT_NE(Surviving::Instance, nullptr);
    }
    EXPECT_EQ(Surviving::Instance, nullptr);
    EXPECT_EQ(Surviving::unpublished, 1);
}
