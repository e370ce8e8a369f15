// What a capture tells the cast, and the window outside of which fish and debris rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FishFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/CameraFollow.h"
#include "fishing/DanglingCatch.h"
#include "fishing/Debris.h"
#include "fishing/FishMove.h"
#include "fishing/FishingLogic.h"
#include "fishing/HitPips.h"
#include "fishing/Hook.h"
#include "game/Sandbox.h"
#include "save/GameData.h"
#include "startup/GameStatus.h"

namespace {

class FishCatchTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        sandbox.emplace();
        sandbox->OpenPreferences();
        GameData::Single().LoadData("fishtest", "");
        GameData::Single().dataMap = DataMap{};

        status = &world.CreateNode("GameStatus").AddComponent<GameStatus>();
        rig = &world.CreateNode("CameraRig");
        camera = &rig->CreateChild("Main Camera").AddComponent<engine::Camera>();
        auto& follow = rig->AddComponent<CameraFollow>();  // no target: it stays put
        logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
        logic->cameraWord = RefTo(*camera);
        logic->cameraFollow = RefTo(follow);
        logic->screens.showResult = [this] { ++results; };
        Frames(1);  // the controller starts: an empty table, no fish yet
        UseSpecies({fish, boot});
    }
    void TearDown() override {
        sandbox.reset();
        FishWorldTest::TearDown();
    }

    IFishConfig fish = Species(11, 1, 20, 30, 1, 1, 1);
    IFishConfig boot = Species(31, 3, 20, 30, 1, 1, 1);
    std::optional<Sandbox> sandbox;
    GameStatus* status = nullptr;
    engine::Node* rig = nullptr;
    engine::Camera* camera = nullptr;
    FishingLogic* logic = nullptr;
    int results = 0;
};

}  // namespace

TEST_F(FishCatchTest, ACaughtFishGoesToTheBagAndCaughtDebrisOnlyToTheAlbum) {
    rig->SetPosition({0, -17, 0});
    GameData& data = GameData::Single();
    Make<FishMove>(fish, {0, -17, 0}).OnHitFish(1);
    EXPECT_EQ(logic->currentFishCount, 1);
    EXPECT_EQ(logic->captureFishNew.at(11), 1);
    EXPECT_EQ(data.FishCount(), 1);
    Make<Debris>(boot, {3, -17, 0}).OnHitFish(5);
    EXPECT_EQ(logic->currentFishCount, 2);
    EXPECT_EQ(data.FishCount(), 1) << "debris stays out of the bag";
    EXPECT_NE(std::find(data.Albums().begin(), data.Albums().end(), 31), data.Albums().end());
    Frames(30);
    EXPECT_EQ(results, 0) << "the bag has room: the cast goes on";
}

TEST_F(FishCatchTest, ACaptureShakesTheWorldCameraAndPutsItBack) {
    rig->SetPosition({0, -17, 0});
    const engine::Vec3 home = camera->GetNode().LocalPosition();
    Make<FishMove>(fish, {0, -17, 0}).OnHitFish(1);
    float furthest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        furthest = std::max(furthest, engine::Vec3::Distance(camera->GetNode().LocalPosition(), home));
        EXPECT_LE(engine::Vec3::Distance(camera->GetNode().LocalPosition(), home), 0.3001f);
    }
    EXPECT_GT(furthest, 0.01f);
    EXPECT_EQ(camera->GetNode().LocalPosition(), home);
}

TEST_F(FishCatchTest, CreaturesTakingSeveralBlowsShowTheBlowsLeftOverThem) {
    struct Case {
        int hp, damage;
        /// Pips in all and full after the first blow; 0 pips: one blow catches it.
        int pips, full;
    };
    const Case cases[] = {{3, 1, 3, 2}, {3, 2, 2, 1}, {4, 4, 0, 0}, {1, 0, 0, 0}, {30, 1, HitPips::MaxPips, 10}};
    rig->SetPosition({0, -17, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " hp, blows of " << c.damage);
        IFishConfig tough = fish;
        tough.hp = c.hp;
        FishMove& f = Make<FishMove>(tough, {0, -17, 0});
        f.OnHitFish(c.damage);
        Frames(1);
        const HitPips* pips = parent->GetComponentInChildren<HitPips>();
        if (c.pips == 0) {
            EXPECT_EQ(pips, nullptr);
        } else {
            ASSERT_NE(pips, nullptr);
            EXPECT_EQ(pips->Count(), c.pips);
            EXPECT_EQ(pips->Full(), c.full);
            EXPECT_NEAR(pips->GetNode().Position().x, f.GetNode().Position().x, 1e-4f);
            EXPECT_GT(pips->GetNode().Position().y, f.GetNode().Position().y) << "over the creature";
        }
        world.Destroy(f.GetNode());
        Frames(2);
        EXPECT_EQ(parent->GetComponentInChildren<HitPips>(), nullptr) << "they go with the creature";
    }
}

TEST_F(FishCatchTest, ThePipsEmptyBlowByBlowAndGoWithTheCatch) {
    rig->SetPosition({0, -17, 0});
    IFishConfig tough = fish;
    tough.hp = 3;
    FishMove& f = Make<FishMove>(tough, {0, -17, 0});
    std::vector<int> full;
    for (int blow = 0; blow < 3; ++blow) {
        f.OnHitFish(1);
        Frames(1);
        const HitPips* pips = parent->GetComponentInChildren<HitPips>();
        full.push_back(pips ? pips->Full() : -1);
    }
    EXPECT_EQ(full, (std::vector<int>{2, 1, 0}));
    Frames(30);
    EXPECT_EQ(parent->GetComponentInChildren<HitPips>(), nullptr);
}

TEST_F(FishCatchTest, ACatchHangsUnderTheHookAndBurstsBubblesWhereItWasStruck) {
    rig->SetPosition({0, -17, 0});
    engine::Node& hookNode = world.CreateNode("hook");
    hookNode.SetPosition({2, -15, 0});
    logic->hook = RefTo(hookNode.AddComponent<Hook>());
    Make<FishMove>(fish, {-3, -18, 0}).OnHitFish(1);
    Make<FishMove>(fish, {4, -19, 0}).OnHitFish(1);
    EXPECT_NE(parent->Find("bubbleBurst"), nullptr);
    Frames(1);
    EXPECT_EQ(DanglingCatch::Count(*logic->hook.Get()), 2);
    const auto pictureOf = [&](int slot) {
        for (engine::Node* child : hookNode.Children())
            if (auto* hanging = child->GetComponent<DanglingCatch>(); hanging && hanging->slot == slot)
                return hanging->picture.Get();
        return static_cast<engine::Node*>(nullptr);
    };
    ASSERT_NE(pictureOf(0), nullptr);
    EXPECT_LT(pictureOf(0)->Position().x, 0.0f) << "it starts where it was struck";
    Frames(20);
    for (int slot : {0, 1}) {
        const engine::Vec3 at = pictureOf(slot)->Position();
        EXPECT_NEAR(at.x, 2, 0.8f) << slot;
        EXPECT_LT(at.y, -15) << "under the hook";
    }
    // Reeled in: the hook points up at the rod tip, the catch still hangs below it and swings.
    status->isTakeBack = true;
    hookNode.SetLocalEulerAngles({0, 0, 170});
    float lowest = 0, highest = -100, left = 10, right = -10;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const engine::Vec3 at = pictureOf(0)->Position();
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
    }
    EXPECT_LT(highest, -15) << "below the hook whatever way it points";
    EXPECT_GT(right - left, 0.3f) << "swinging";
    Frames(30);
    EXPECT_EQ(parent->Find("bubbleBurst"), nullptr) << "the burst is over";
    const engine::NodeRef hanging = pictureOf(0)->Ref();
    world.Destroy(hookNode);
    Frames(1);
    EXPECT_EQ(hanging.Get(), nullptr) << "the catch goes with the hook";
}

TEST_F(FishCatchTest, UpToFourCatchesHangSideBySideClearOfEachOther) {
    engine::Node& hookNode = world.CreateNode("hook");
    hookNode.SetPosition({2, -15, 0});
    Hook& hook = hookNode.AddComponent<Hook>();
    struct Case {
        const char* name;
        std::vector<float> heights;  // of each picture, in pixels at 100 a unit
        float fishScale;
    };
    const Case cases[] = {
        {"four alike", {120, 120, 120, 120}, 1},
        {"a wide one first", {240, 60, 90, 150}, 1},
        {"small creatures", {256, 256, 256, 256}, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DanglingCatch*> hung;
        for (float height : c.heights) {
            auto& fishMove = Make<FishMove>(fish, {0, -18, 0});
            fishMove.GetNode().SetLocalScale({c.fishScale, c.fishScale, 1});
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->rect = {0, 0, 256, height};
            fishMove.spriteRenderer->SetSprite(sprite);
            hung.push_back(DanglingCatch::Hang(hook, fishMove));
            ASSERT_NE(hung.back(), nullptr);
        }
        Frames(20);  // snapped onto the hook
        // Each picture's span across the water, hanging straight down.
        std::vector<std::pair<float, float>> spans;
        for (DanglingCatch* catchHung : hung) {
            catchHung->GetNode().SetEulerAngles({0, 0, 0});
            const engine::Node& picture = *catchHung->picture.Get();
            const engine::Vec2 size = picture.GetComponent<engine::SpriteRenderer>()->GetSprite()->Size();
            float lo = 1e9f, hi = -1e9f;
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    const float x = picture.TransformPoint({sx * size.x, sy * size.y, 0}).x;
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            spans.emplace_back(lo, hi);
        }
        EXPECT_NEAR((spans[0].first + spans[0].second) / 2, 2, 1e-4) << "the first hangs under the point";
        EXPECT_LT(spans[1].second, spans[0].first) << "the second to its left";
        EXPECT_GT(spans[2].first, spans[0].second) << "the third to its right";
        EXPECT_LT(spans[3].second, spans[1].first) << "the fourth further left";
        std::sort(spans.begin(), spans.end());
        for (size_t i = 1; i < spans.size(); ++i) {
            const float gap = spans[i].first - spans[i - 1].second;
            EXPECT_GT(gap, 0.0f) << i;
            EXPECT_LT(gap, 0.3f) << i << ": side by side, not spread far";
        }
        for (DanglingCatch* catchHung : hung) world.Destroy(catchHung->GetNode());
        Frames(1);
    }
}

TEST_F(FishCatchTest, TheCaptureThatFillsTheBagEndsTheCast) {
    rig->SetPosition({0, -17, 0});
    GameData::Single().dataMap.bagCapacity = 1;
    status->isFishing = true;
    Make<FishMove>(fish, {0, -17, 0}).OnHitFish(1);
    Frames(20);
    EXPECT_EQ(results, 0) << "not before the shrink ends";
    Frames(6);
    EXPECT_EQ(results, 1) << "the reel-in ran (no hook: at once) and the result opened";
}

TEST_F(FishCatchTest, FarFromTheCameraRigFishAndDebrisRest) {
    struct Case {
        float rigY;
        bool optimize;
        bool moves;
    };
    const Case cases[] = {
        {-17, true, true},                        // in sight
        {-36, true, true},                        // 19 units above
        {3.5f, true, false},                      // 20.5 units above
        {-60, true, false},  {-60, false, true},  // the window only applies with `optimize`
    };
    for (const auto& c : cases) {
        rig->SetPosition({0, c.rigY, 0});
        status->optimize = c.optimize;
        FishMove& f = Make<FishMove>(fish, {0, -17, 0});
        Debris& d = Make<Debris>(boot, {5, -17, 0});
        Frames(30);
        const bool fishMoved = f.GetNode().Position() != engine::Vec3{0, -17, 0};
        const bool debrisMoved = d.GetNode().Position() != engine::Vec3{5, -17, 0};
        EXPECT_EQ(fishMoved, c.moves) << c.rigY;
        EXPECT_EQ(debrisMoved, c.moves) << c.rigY;
        if (!c.moves) {
            EXPECT_EQ(f.waitTime, 0) << "no timers either";
            EXPECT_EQ(d.waitTime, 0);
        }
        world.Destroy(f.GetNode());
        world.Destroy(d.GetNode());
        Frames(1);
    }
}
