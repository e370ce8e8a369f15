// The tutorial guide: one pose per step, steps only forward and one at a time, kept across
// restarts, and nothing shown once the four steps are done; and the one call other screens use.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "customers/Tourist.h"
#include "engine/platform/Preferences.h"
#include "fishing/FishingLogic.h"
#include "game/sound/SoundFixture.h"
#include "platform/DataCenter.h"

namespace {

class TouristTest : public SoundTest {
protected:
    Tourist& Make() {
        engine::World::BuildScope scope;
        engine::Node& node = world.CreateNode("Tourist");
        auto& guide = node.AddComponent<Tourist>();
        engine::NodeRef* parts[] = {&guide.part1, &guide.part2, &guide.part3, &guide.part4};
        for (int i = 0; i < 4; ++i) *parts[i] = node.CreateChild("part" + std::to_string(i + 1)).Ref();
        return guide;
    }
    /// The pose shown, 0 for none; -1 when more than one shows.
    static int Pose(const Tourist& guide) {
        const engine::NodeRef* parts[] = {&guide.part1, &guide.part2, &guide.part3, &guide.part4};
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (parts[i]->Get()->ActiveSelf()) shown = shown ? -1 : i + 1;
        return shown;
    }
};

TEST_F(TouristTest, StepsAdvanceOnlyFromTheCurrentOneAndEndAfterTheShop) {
    Tourist& guide = Make();
    Frames(1);
    EXPECT_EQ(guide.nowIndex, 1);
    EXPECT_EQ(Pose(guide), 1) << "a fresh install shows the first pose";
    struct Step {
        int reported;
        int now;
    };
    const Step steps[] = {
        {4, 1},                  // the shop before the guide got there
        {2, 1}, {1, 2}, {1, 2},  // a second catch does not skip ahead
        {2, 3}, {3, 4}, {3, 4}, {4, 5}, {4, 5}, {1, 5},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.reported);
        guide.SetIndex(s.reported);
        EXPECT_EQ(guide.nowIndex, s.now);
        EXPECT_EQ(Pose(guide), s.now <= 4 ? s.now : 0);
        EXPECT_EQ(DataCenter::GetInt(Tourist::TouristKey, 1), s.now);
    }
}

TEST_F(TouristTest, TheStepSurvivesARestartAndAFinishedGuideStaysHidden) {
    for (int kept : {3, 5}) {
        SCOPED_TRACE(kept);
        DataCenter::SetInt(Tourist::TouristKey, kept);
        ReopenPreferences();
        Tourist& guide = Make();
        Frames(1);
        EXPECT_EQ(guide.nowIndex, kept);
        EXPECT_EQ(Pose(guide), kept <= 4 ? kept : 0);
        world.Destroy(guide.GetNode());
        Frames(1);
    }
}

TEST_F(TouristTest, ScreensReportStepsThroughTheCastControllersGuide) {
    TouristStep(1);  // nothing to reach: no cast controller yet
    FishingLogic* logic = nullptr;
    {
        engine::World::BuildScope scope;
        logic = &world.CreateNode("FishingLogic").AddComponent<FishingLogic>();
    }
    Frames(1);
    TouristStep(1);  // a controller without a guide
    Tourist& guide = Make();
    logic->tourist = RefTo(guide);
    Frames(1);
    TouristStep(1);
    EXPECT_EQ(guide.nowIndex, 2);
    std::ifstream file(PrefsFile());
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_NE(written.find(Tourist::TouristKey), std::string::npos) << "written out at once";
}

}  // namespace
