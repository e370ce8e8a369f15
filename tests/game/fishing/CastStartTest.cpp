// Starting a cast: the bag and bait checks, bait spending (also below zero on a day of
// unlimited bait), and saved levels the tables do not know.
#include <gtest/gtest.h>

#include <filesystem>

#include "CastFixture.h"

namespace {

// Checks what StartFishing demands before a cast begins and what it leaves behind when it starts
// or refuses. The table-driven test sets bag and bait first, calls StartFishing once, then
// compares the hook, bait count, journal and toasts with the case. The remaining tests look at the
// state of a started cast and at saved levels or templates that cannot be resolved, where the bait
// must stay untouched.
struct StartCase {
    const char* name;
    int bagFish;
    int bait;
    bool unlimited;
    bool starts;
    const char* tip;  // empty: none
    int baitAfter;
    bool baitPanel;
};

class CastStartTest : public CastTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(CastStartTest, ChecksBagAndBaitBeforeSpendingOne) {
    const StartCase& c = GetParam();
    FillBag(c.bagFish);
    Data().dataMap.bait = c.bait;
    if (c.unlimited) UnlimitedBait();

    logic->StartFishing();
    EXPECT_EQ(Fishing(), c.starts);
    EXPECT_EQ(CurrentHook() != nullptr, c.starts);
    EXPECT_EQ(Data().Bait(), c.baitAfter);
    // The bait panel belongs to the missing-bait refusal; a full bag gives a toast without it.
    EXPECT_EQ(Journaled("showBait"), c.baitPanel);
    EXPECT_EQ(Journaled("goFishing(true)"), c.starts);
    const std::vector<std::string> tips = Tips::single()->ShownTips();
    if (*c.tip) {
        EXPECT_EQ(tips, std::vector<std::string>{c.tip});
    } else {
        EXPECT_TRUE(tips.empty());
    }
}

// Ten fish are refused and nine start, so the capacity here is 10. BagFullBeforeNoBait fails both
// checks and shows the bag's message, which fixes their order. Unlimited bait still counts down,
// from 0 to -1 and from -1 to -2, so code reading the count must accept negative values.
INSTANTIATE_TEST_SUITE_P(Cases, CastStartTest,
                         ::testing::Values(StartCase{"LastBait", 0, 1, false, true, "", 0, false},
                                           StartCase{"NoBait", 0, 0, false, false, "鱼饵不足", 0, true},
                                           StartCase{"UnlimitedAtZero", 0, 0, true, true, "", -1, false},
                                           StartCase{"UnlimitedKeepsFalling", 0, -1, true, true, "", -2, false},
                                           StartCase{"BagAtCapacity", 10, 5, false, false, "背包已达上限", 5, false},
                                           StartCase{"BagFullBeforeNoBait", 10, 0, false, false, "背包已达上限", 0,
                                                     false},
                                           StartCase{"OneRoomLeft", 9, 5, false, true, "", 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastTest, AStartedCastHangsTheHookFromTheRodTipAndSaves) {
    logic->StartFishing();
    Hook* hook = CurrentHook();
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->GetNode().Parent(), tip);
    EXPECT_EQ(hook->GetNode().Name(), "hook_1");
    // Compared by address: the hook refers to the table's own row, not to a copy.
    EXPECT_EQ(hook->hookConfig, &config->hookConfigs[0]);
    // This is the probe length that decides how far above a wall the hook halts.
    EXPECT_FLOAT_EQ(logic->rayLength, 1.2f);
    EXPECT_FLOAT_EQ(logic->fishingTime, 30.0f);
    EXPECT_EQ(logic->layerWall, 256);
    EXPECT_TRUE(hook->hookCollider->Enabled());
    EXPECT_FALSE(hook->hookLine->IsActiveAndEnabled());
    EXPECT_EQ(journal, std::vector<std::string>{"goFishing(true)"});
    EXPECT_EQ(rig->target.Get(), &hook->GetNode()) << "the camera rig follows the hook";
    EXPECT_FLOAT_EQ(rig->speed, 6.0f);
    EXPECT_TRUE(std::filesystem::exists(sandbox->Folder() / "gamedata_local.dt"));
    EXPECT_EQ(status->season, 1);
}

TEST_F(CastTest, ASavedLevelWithoutARowIsLoggedAndNothingIsSpent) {
    struct Case {
        int rod, mat, hook;
        const char* missing;
    };
    // One level at a time is set to 42 while the other two stay at 1, so the logged message must
    // name the table that lacks the row.
    for (const Case c : {Case{42, 1, 1, "没有找到等级为42的鱼竿"}, Case{1, 42, 1, "没有找到等级为42的鱼钩材质"},
                         Case{1, 1, 42, "没有找到等级为42的鱼钩"}}) {
        // Without clearing, the general "not started" error of an earlier case would satisfy the
        // check for a later one.
        sandbox->log.Clear();
        Data().dataMap.rodLevel = c.rod;
        Data().dataMap.matLevel = c.mat;
        Data().dataMap.hookLevel = c.hook;
        logic->StartFishing();
        Frames(2);
        EXPECT_FALSE(Fishing()) << c.missing;
        // The bait is not refilled between cases, so a single bait spent by one of them would fail
        // here and in those after it.
        EXPECT_EQ(Data().Bait(), 5) << c.missing;
        EXPECT_EQ(tip->ChildCount(), 0) << c.missing;
        EXPECT_TRUE(Logged(Errors(), c.missing)) << c.missing;
        EXPECT_TRUE(Logged(Errors(), "钓鱼没有开始")) << c.missing;
    }
}

TEST_F(CastTest, AHookTierWithoutTemplateIsLoggedAndNothingIsSpent) {
    // Level 2 carries id 77, and the error names hook_77: the saved level picks the row, the row's
    // id picks the template.
    config->hookConfigs.push_back(HookLevel(2, 77, 9));
    Data().dataMap.hookLevel = 2;
    logic->StartFishing();
    EXPECT_FALSE(Fishing());
    EXPECT_EQ(Data().Bait(), 5);
    EXPECT_TRUE(Logged(Errors(), "prefab/hook/hook_77"));
}

}  // namespace
