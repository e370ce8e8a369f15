// What a capture tells the cast, and the window outside of which fish and debris rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "FishFixture.h"
#include "engine/render/Camera.h"
#include "fishing/CameraFollow.h"
#include "fishing/Debris.h"
#include "fishing/FishMove.h"
#include "fishing/FishingLogic.h"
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
