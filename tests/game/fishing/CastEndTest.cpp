// Ending a cast: the three stop rules, the reel-in and its length, and how catches are counted.
#include <gtest/gtest.h>

#include <functional>

#include "CastFixture.h"

namespace {

// Declared ahead because the two types need each other: StopCase takes the fixture in its
// functions, and the fixture has StopCase as its parameter type.
class CastStopTest;

struct StopCase {
    const char* name;
    std::function<void(CastStopTest&)> arrange;  // before the cast
    std::function<void(CastStopTest&)> during;   // after the first sinking frame
};

// The case functions are lambdas outside the class and could not reach the protected members of
// CastTest, so the ones they use are made public here.
class CastStopTest : public CastTest, public ::testing::WithParamInterface<StopCase> {
public:
    using CastTest::config;
    using CastTest::Data;
    using CastTest::FillBag;
    using CastTest::logic;
};

TEST_P(CastStopTest, EndsTheCastOnTheFrameTheRuleIsMet) {
    const StopCase& c = GetParam();
    // Runs before the cast starts, so the changed limits are already in place when the controller
    // begins.
    c.arrange(*this);
    logic->StartFishing();
    Frames(1);
    EXPECT_FALSE(Reeling());
    c.during(*this);
    // Holds the length from before the latest frame. When the loop ends it is the value one frame
    // before the stop, which shows that the stop did not come late.
    float lineBefore = logic->lineLength;
    // At most ten seconds of frames. The slowest case, a line of 50, needs 35 units at 8 units a
    // second, about 4.4 seconds.
    for (int i = 0; i < 600 && !Reeling(); ++i) {
        lineBefore = logic->lineLength;
        Frames(1);
    }
    ASSERT_TRUE(Reeling()) << c.name;
    // Compared as a string, since == on two char pointers would compare addresses.
    if (std::string(c.name) == "LineOut") {
        EXPECT_GE(logic->lineLength, 50.0f);
        EXPECT_LT(lineBefore, 50.0f) << "the first frame that reaches the rod's length";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CastStopTest,
    ::testing::Values(
        StopCase{"LineOut", [](CastStopTest& t) { t.config->rodConfigs[0].length = 50; }, [](CastStopTest&) {}},
        StopCase{"BagFull", [](CastStopTest& t) { t.Data().dataMap.bagCapacity = 3; },
                 [](CastStopTest& t) { t.FillBag(3); }},
        StopCase{"HookMaterialFull", [](CastStopTest& t) { t.config->hookMatConfigs[0].maxFishCount = 2; },
                 [](CastStopTest& t) {
                     // Two different species, so the limit has to count catches across species.
                     t.logic->AddFish(11001, 1);
                     t.logic->AddFish(11002, 1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastTest, NothingStopsACastThatHasRoomLeft) {
    logic->StartFishing();
    Frames(300);
    EXPECT_TRUE(Fishing());
    EXPECT_FALSE(Reeling());
    // 300 frames are five seconds, which leaves about 25 of the rod's 30; the bound of 25.1 allows
    // for a few frames of slack.
    EXPECT_LT(logic->fishingTime, 30.0f - 4.9f);
}

TEST_F(CastTest, TheReelInTakesOneHundredthOfASecondPerUnitAndAtLeastOneSecond) {
    struct Case {
        engine::Vec3 at;
        double seconds;
    };
    // Distances are measured from the rod tip. Half a unit would give 0.005 seconds and is raised
    // to 1, 300 units give 3, and 150 give 1.5. The point (180, -240) is also 300 away, so the
    // straight distance counts and not the depth.
    for (const Case c :
         {Case{{0, -0.5f, 0}, 1.0}, Case{{0, -300, 0}, 3.0}, Case{{180, -240, 0}, 3.0}, Case{{0, -150, 0}, 1.5}}) {
        logic->StartFishing();
        HookNode().SetLocalPosition(c.at);
        logic->StopFishing();
        // The time is counted in whole frames, so two frames of difference are allowed.
        EXPECT_NEAR(ReelSeconds(), c.seconds, 2.0 / 60) << c.at.x << "," << c.at.y;
        EXPECT_FALSE(Reeling());
    }
    EXPECT_TRUE(Logged(Infos(), "回收时间：3"));
}

TEST_F(CastTest, TheReelInDrawsTheLineAndHandsTheCatchToTheResult) {
    logic->StartFishing();
    Frames(60);
    // Cleared so that the comparisons below see only what happens from the stop onwards.
    journal.clear();
    logic->StopFishing();
    logic->StopFishing();  // a second call during the same reel-in does nothing
    Hook* hook = CurrentHook();
    ASSERT_NE(hook, nullptr);
    EXPECT_FALSE(hook->hookCollider->Enabled());
    EXPECT_FALSE(hook->hookTrail->IsActiveAndEnabled());
    EXPECT_TRUE(hook->hookLine->IsActiveAndEnabled());
    const engine::Vec3 up = HookNode().Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-4f) << "turned to face the rod tip";
    // Only the refresh comes at the stop itself. Leaving the fishing state and showing the result
    // wait until the hook is back.
    EXPECT_EQ(journal, std::vector<std::string>{"refreshUI"});
    EXPECT_FLOAT_EQ(rig->speed, 16.0f);
    EXPECT_EQ(rig->target.Get(), &HookNode());
    // A second reel-in would log its length again, so counting the lines that begin with this text
    // shows that the repeated call was ignored.
    int logged = 0;
    for (const auto& l : Infos()) logged += l.rfind("回收时间：", 0) == 0;
    EXPECT_EQ(logged, 1);

    // Eight units of line fall under the one-second minimum, so after 20 frames the hook is still
    // on its way up.
    Frames(20);
    EXPECT_EQ(hook->hookLine->GetPosition(0).y, RodTip.y);
    EXPECT_NEAR(hook->hookLine->GetPosition(1).y, HookNode().Position().y, 1e-4f);
    EXPECT_GT(HookNode().LocalPosition().y, -8.0f) << "rising";
    EXPECT_TRUE(Fishing());

    ReelSeconds();
    EXPECT_EQ(journal, (std::vector<std::string>{"refreshUI", "goFishing(false)", "showResult"}));
    EXPECT_EQ(rig->target.Get(), cameraPos) << "back to the deck view";
    EXPECT_FLOAT_EQ(rig->speed, 6.0f);
    EXPECT_EQ(CurrentHook(), nullptr);
    // The controller has already let go of the hook; its node is looked for under the tip one
    // frame later.
    Frames(1);
    EXPECT_EQ(tip->ChildCount(), 0);
}

TEST_F(CastTest, TheDeepestDepthOfTheVisitIsKeptAndRecorded) {
    logic->StartFishing();
    // The frame that follows sinks the hook another 0.19 metres, to about 60.6, so the whole
    // number stored in the record is still 60.
    HookAtDepth(60.4f);
    Frames(1);
    logic->StopFishing();
    ReelSeconds();
    EXPECT_EQ(Data().MaxDepth(), 60);

    logic->StartFishing();
    Frames(10);
    logic->StopFishing();
    EXPECT_GT(logic->maxDepth, 60.4f) << "a shallow cast leaves the deeper mark";
    EXPECT_EQ(Data().MaxDepth(), 60);
}

TEST_F(CastTest, CatchesCountNewSpeciesApartFromKnownOnes) {
    Data().dataMap.albums = {11005};
    logic->StartFishing();
    logic->AddFish(11001, 1);
    logic->AddFish(11001, 1);  // new at its first catch of this cast: counted with it
    logic->AddFish(11005, 1);
    logic->AddFish(31001, 3);  // debris: album only, no bag entry
    // Whether a species is new is decided at its first catch of the cast. The second 11001 is
    // therefore still counted as new, although the album holds it by then.
    EXPECT_EQ(logic->captureFishNew, (std::map<int, int>{{11001, 2}, {31001, 1}}));
    EXPECT_EQ(logic->captureFish, (std::map<int, int>{{11005, 1}}));
    // Debris counts towards the cast's total of four but not towards the bag's three.
    EXPECT_EQ(logic->currentFishCount, 4);
    EXPECT_EQ(Data().FishCount(), 3);
    EXPECT_EQ(Data().Albums(), (std::vector<int>{11005, 11001, 31001}));

    logic->StopFishing();
    ReelSeconds();
    EXPECT_EQ(logic->captureFish.size(), 1u) << "kept for the result screen";
    // The counts are emptied by the next start and not by the end of the reel-in, because the
    // result screen reads them in between.
    logic->StartFishing();
    EXPECT_TRUE(logic->captureFish.empty());
    EXPECT_TRUE(logic->captureFishNew.empty());
}

}  // namespace

TEST_F(CastTest, AReelInCutShortByASceneSwitchLeavesTheNextCastSinking) {
    logic->StartFishing();
    Frames(30);
    logic->StopFishing();
    Frames(5);
    ASSERT_TRUE(Reeling());
    // The main scene goes mid-reel; the shared flags survive it, the controller does not.
    world.LoadScene(0);
    Frames(1);
    ASSERT_EQ(GameStatus::Instance, status);
    {
        engine::World::BuildScope scope;
        engine::Node& point = world.CreateNode("hookPoint");
        point.SetPosition(RodTip);
        // The fixture's pointer led to the controller that went with the scene. It has to be
        // replaced, since CurrentHook and HookNode read through it.
        logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
        logic->hookPoint = point.Ref();
        // The recording callbacks belonged to the old controller's screens, so they are installed
        // again.
        Record(logic->screens);
    }
    Frames(1);
    // Nothing in the test resets the flags. The new controller must have cleared them in its first
    // frame, or the next cast would start out as a reel-in.
    EXPECT_FALSE(Reeling());
    EXPECT_FALSE(Fishing());

    logic->StartFishing();
    Frames(60);
    EXPECT_FALSE(Reeling());
    EXPECT_NEAR(HookNode().LocalPosition().y, -8.0f, 1e-3f) << "the new hook sinks instead of being reeled in";
}
