// The hook templates: one per tier of the shipped hook table, each with everything the hook
// behaviour is bound to.
#include "fishing/HookTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/WorldFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/Hook.h"
#include "services/ResourceManager.h"

namespace {

// Registers the hook templates from the shipped table and checks that an instance of each tier
// arrives fully wired. SetUp points the resource root at the source tree's assets before
// registration reads from it, and the shared ResourceManager is disposed before and after the
// test. Registration has to precede Instantiate, which finds templates by path.
class HookTemplatesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Log::SetQuiet(true);  // the pictures are not built in the source tree
        engine::Resources::SetRoot(std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets");
        ResourceManager::Single().Dispose();
    }
    void TearDown() override {
        ResourceManager::Single().Dispose();
        engine::Log::SetQuiet(false);
    }
};

TEST_F(HookTemplatesTest, EveryTierOfTheShippedTableHasABoundHook) {
    RegisterHookTemplates();
    for (int tier = 1; tier <= 4; ++tier) {
        engine::Node* node = engine::Prefabs::Instantiate("prefab/hook/hook_" + std::to_string(tier));
        ASSERT_NE(node, nullptr) << tier;
        Hook* hook = node->GetComponent<Hook>();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->trans.Get(), node);
        EXPECT_EQ(hook->hookCollider.Get(), node->GetComponent<engine::CircleCollider2D>());
        // A trigger reports touches without pushing the fish or the hook aside.
        EXPECT_TRUE(hook->hookCollider->IsTrigger());
        ASSERT_NE(node->GetComponent<engine::Rigidbody2D>(), nullptr);
        EXPECT_EQ(node->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Kinematic);
        EXPECT_NE(hook->hookTrail.Get(), nullptr);
        EXPECT_NE(hook->hookLine.Get(), nullptr);
        // The line starts hidden because a cast begins with sinking; HookBack shows it.
        EXPECT_FALSE(hook->hookLine->IsActiveAndEnabled());
        ASSERT_NE(hook->rayPoint.Get(), nullptr);
        // As a child of the hook the probe point turns with it, so it keeps its place relative to
        // the hook while steering.
        EXPECT_EQ(hook->rayPoint->Parent(), node);
        EXPECT_GT(hook->rayPoint->LocalPosition().xy().Length(), 0.5f);
        EXPECT_FALSE(hook->audioSource) << "the reel-in takes the node's own source";
        const auto* source = node->GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        // A source that played on awake would sound the moment a hook is created.
        EXPECT_FALSE(source->PlayOnAwake());
        // The picture is a node of its own so that a blow can jolt it without moving the hook.
        ASSERT_NE(node->Find("picture"), nullptr);
        EXPECT_NE(node->Find("picture")->GetComponent<engine::SpriteRenderer>(), nullptr);
    }
    // The loop above stops at 4, so a fifth tier in the table fails here until the loop covers it
    // too.
    EXPECT_FALSE(engine::Prefabs::Has("prefab/hook/hook_5")) << "the shipped table has four tiers";
}

}  // namespace
