// The hook on its own: one blow per touch, the sinking and reeling set-ups, and the reel
// sound on the hook's own source.
#include "fishing/Hook.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fishing/FishBase.h"
#include "fishing/HookTemplates.h"
#include "game/sound/SoundFixture.h"

namespace {

// Counts the blows instead of taking them.
class CountingFish : public FishBase {
public:
    void OnHitFish(int damage) override { blows.push_back(damage); }
    std::vector<int> blows;
};

// Builds one hook from a single record, without a cast: the fixture does by hand what a cast
// would, setting hookConfig and then calling HookIn. Creatures start far away and tests move them
// into contact.
class HookTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BuildSoundManager();
        IHookConfig record;
        record.level = 3;
        // Level and id differ on purpose of lookup: the template is registered as hook_1, after
        // the id, although the level is 3.
        record.id = 1;
        record.damage = 3;
        // Kept in a member because hookConfig points into this vector; it must outlive the hook
        // and not be resized after SetUp.
        records = {record};
        RegisterHookTemplates(records);
        engine::Node* node = engine::Prefabs::Instantiate("prefab/hook/hook_1");
        ASSERT_NE(node, nullptr);
        hook = node->GetComponent<Hook>();
        ASSERT_NE(hook, nullptr);
        hook->hookConfig = &records[0];
        hook->HookIn();
        Frames(1);
    }
    // A creature that the hook can touch, `tag` on its node, away from the hook.
    template <typename T>
    T* Creature(const std::string& tag) {
        engine::Node& node = world.CreateNode("creature");
        node.SetTag(tag);
        node.SetPosition(Away);
        node.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto& shape = node.AddComponent<engine::BoxCollider2D>();
        shape.SetIsTrigger(true);
        shape.SetSize({2, 1});
        return &node.AddComponent<T>();
    }
    static constexpr engine::Vec3 Away{40, 40, 0};

    std::vector<IHookConfig> records;
    Hook* hook = nullptr;
};

TEST_F(HookTest, EachTouchDealsOneBlowOfTheHooksDamage) {
    CountingFish* fish = Creature<CountingFish>("Fish");
    engine::Node& node = fish->GetNode();
    for (int touch = 1; touch <= 2; ++touch) {
        // The 2 by 1 box then spans x from -0.7 to 1.3 and y from -0.3 to 0.7, which covers the
        // hook at the origin.
        node.SetPosition({0.3f, 0.2f, 0});
        Frames(30);  // staying in contact strikes nothing more
        // Expects {3} after the first touch and {3, 3} after the second.
        EXPECT_EQ(fish->blows, std::vector<int>(touch, 3)) << "touch " << touch;
        node.SetPosition(Away);
        // The contact has to be seen to end, or the next approach would count as the same touch.
        Frames(2);
    }
}

TEST_F(HookTest, AFishTheHookPassesThroughBetweenTwoFramesIsStruck) {
    // One long frame carries the hook from above the fish to below it (a slow machine, or a
    // fast rod): the touch on the way counts, as it does for a fast machine's short frames.
    CountingFish* fish = Creature<CountingFish>("Fish");
    // The fish covers y from -2.5 to -1.5, clear of the hook both at 0 and at -4, so testing the
    // end positions alone would miss it.
    fish->GetNode().SetPosition({0, -2, 0});
    Frames(1);
    EXPECT_TRUE(fish->blows.empty());
    hook->GetNode().SetPosition({0, -4, 0});
    Frames(1);
    EXPECT_EQ(fish->blows, std::vector<int>{3});
}

TEST_F(HookTest, ABlowJoltsThePictureAndLeavesTheHookWhereTheCastPutIt) {
    CountingFish* fish = Creature<CountingFish>("Fish");
    engine::Node* picture = hook->picture.Get();
    ASSERT_NE(picture, nullptr);
    const engine::Vec3 at = hook->GetNode().Position();
    fish->GetNode().SetPosition({0.3f, 0.2f, 0});
    // Four frames are enough for the touch to register and leave the jolt still in progress.
    Frames(4);
    ASSERT_EQ(fish->blows.size(), 1u);
    EXPECT_NE(picture->LocalEulerAngles().z, 0.0f) << "the picture kicks aside";
    EXPECT_EQ(hook->GetNode().Position(), at);
    // Two extra frames cover the fraction lost in the cast to int and the frames around the start,
    // so the picture is checked at rest.
    Frames(static_cast<int>(Hook::JoltSeconds * 60) + 2);
    EXPECT_NEAR(picture->LocalEulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(picture->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(HookTest, OnlyCreaturesTaggedFishAreStruck) {
    CountingFish* untagged = Creature<CountingFish>("Wall");
    struct Plain : engine::Component {};
    Plain* tagged = Creature<Plain>("Fish");  // no FishBase: passed over
    // Both creatures lie on the hook: one has the component but the wrong tag, the other the tag
    // without the component.
    untagged->GetNode().SetPosition({0, 0, 0});
    tagged->GetNode().SetPosition({0, 0, 0});
    Frames(3);
    EXPECT_TRUE(untagged->blows.empty());
}

TEST_F(HookTest, SinkingShowsTheTrailAndHidesTheLine) {
    // Nothing is called here because SetUp has already put the hook into its sinking state through
    // HookIn.
    EXPECT_TRUE(hook->hookCollider->Enabled());
    EXPECT_TRUE(hook->hookTrail->IsActiveAndEnabled());
    EXPECT_TRUE(hook->hookTrail->Emitting());
    EXPECT_FALSE(hook->hookLine->IsActiveAndEnabled());
    EXPECT_EQ(hook->trans.Get(), &hook->GetNode());
    EXPECT_NE(hook->rayPoint.Get(), nullptr);
}

TEST_F(HookTest, ReelingInStopsCatchingDrawsTheLineAndLoopsTheReelSound) {
    // Set before HookBack because the reel's level is derived from it: 80 * 0.5 * 0.01 = 0.4.
    SoundManager::Instance->SetSoundVolume(0.5f);
    hook->AudioStatu(false);  // no source yet: nothing to silence
    EXPECT_FALSE(hook->audioSource);

    // Moves the hook 2 units so that the trail has points; otherwise the later check that HookBack
    // clears them would prove nothing.
    for (int i = 0; i < 10; ++i) hook->GetNode().Translate({0, -0.2f, 0});
    Frames(5);
    ASSERT_GT(hook->hookTrail->PointCount(), 0);
    hook->HookBack();
    EXPECT_FALSE(hook->hookCollider->Enabled());
    EXPECT_FALSE(hook->hookTrail->IsActiveAndEnabled());
    EXPECT_EQ(hook->hookTrail->PointCount(), 0);
    EXPECT_TRUE(hook->hookLine->IsActiveAndEnabled());

    engine::AudioSource* source = hook->audioSource.Get();
    // HookBack binds the audio source already on the hook's node, which is why the field was empty
    // until now.
    ASSERT_EQ(source, hook->GetComponent<engine::AudioSource>());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->ReverbZoneMix(), 0.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(LastLevel("ReelingDrop"), 80 * 0.5f * 0.01f, 1e-4f);

    hook->AudioStatu(false);
    // Silencing sets the volume to zero, so the reel's level of 0.4 has to be restored from
    // elsewhere when the sound returns.
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    hook->AudioStatu(true);
    EXPECT_NEAR(source->Volume(), 0.4f, 1e-6f) << "back to the reel's level, not full volume";

    CountingFish* fish = Creature<CountingFish>("Fish");
    // The fish is laid right on the hook; with the collider off, reeling in strikes nothing.
    fish->GetNode().SetPosition(hook->GetNode().Position());
    Frames(3);
    EXPECT_TRUE(fish->blows.empty());
}

}  // namespace
