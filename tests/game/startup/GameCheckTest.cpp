// The main scene's guard: opened without start-up it goes back to the loading scene, and
// nothing else in it wakes meanwhile; after start-up it stays.
#include "startup/GameCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tables/ConfigInit.h"

namespace {

// Counts its wake-ups, like any behaviour of the main scene.
class Sleeper : public engine::Component {
public:
    explicit Sleeper(int& awakes) : awakes(awakes) {}
    void Awake() override { ++awakes; }
    int& awakes;
};

class GameCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        world.RegisterScene("Loading", [this](engine::Scene& s) {
            ++loadingBuilt;
            if (withConfig) s.CreateRoot("ConfigInit").AddComponent<ConfigInit>();
        });
        world.RegisterScene("FishingBoats", [this](engine::Scene& s) {
            s.CreateRoot("GameCheck").AddComponent<GameCheck>();
            s.CreateRoot("FishingLogic").AddComponent<Sleeper>(mainAwakes);
        });
    }
    void TearDown() override { engine::Log::SetQuiet(false); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }

    engine::World world;
    bool withConfig = false;
    int loadingBuilt = 0;
    int mainAwakes = 0;
};

TEST_F(GameCheckTest, OpenedFirstItGoesBackToSceneZeroWithoutWakingTheScene) {
    world.LoadScene(1);  // as `--scene FishingBoats` does, outside any frame
    EXPECT_EQ(world.ActiveScene()->Name(), "FishingBoats");
    EXPECT_EQ(mainAwakes, 0);
    Frames(2);
    EXPECT_EQ(world.ActiveScene()->BuildIndex(), 0);
    EXPECT_EQ(loadingBuilt, 1);
    EXPECT_EQ(mainAwakes, 0);
}

TEST_F(GameCheckTest, LoadedDuringAFrameWithoutStartUpItGoesBackAtTheEndOfTheNextFrame) {
    world.LoadScene(0);
    Frames(1);
    world.LoadSceneAsync("FishingBoats");
    Frames(1);  // builds the main scene at the end of this frame; the guard asks for scene 0
    EXPECT_EQ(world.ActiveScene()->Name(), "FishingBoats");
    Frames(1);
    EXPECT_EQ(world.ActiveScene()->BuildIndex(), 0);
    EXPECT_EQ(mainAwakes, 0);
}

TEST_F(GameCheckTest, AfterStartUpTheMainSceneStays) {
    withConfig = true;
    world.LoadScene(0);
    Frames(1);
    ASSERT_NE(ConfigInit::Instance, nullptr);
    world.LoadSceneAsync("FishingBoats");
    Frames(3);
    EXPECT_EQ(world.ActiveScene()->Name(), "FishingBoats");
    EXPECT_EQ(loadingBuilt, 1);
    EXPECT_EQ(mainAwakes, 1);
}

}  // namespace
