/*
 * Parses small table texts held in the tests and checks the records, defaults and error messages
 * that come back. A table goes in as one text with CR LF line ends plus a name, and comes out as a
 * result that holds either records or an error starting with that name. The records' own methods,
 * such as icon paths, shop card texts and tier progress, are then checked on parsed rows or on
 * records filled by hand. Words come from the shared TextLookup, so tests that need them use a
 * fixture that installs a lookup and removes it again.
 */
#include "tables/ConfigTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tables/TextLookup.h"

namespace {

// Installs a lookup that answers "<key>!" so a test sees which key a record asked for.
class EchoTexts : public ::testing::Test {
protected:
    void SetUp() override {
        TextLookup::Install([](std::string_view key) { return std::string(key) + "!"; });
    }
    // The installed lookup is shared state; left in place, it would give words to
    // WithoutALookupTextsAreEmpty, which runs without this fixture and expects none.
    void TearDown() override { TextLookup::Install(nullptr); }
};

using ConfigTablesTexts = EchoTexts;

}  // namespace

// Number cells may carry a readable tail, which is dropped: 1_fish gives type 1, 2_common gives
// rarity 2 and 1_spring gives season 1.
TEST(ConfigTables, ReadsASpeciesRow) {
    const auto result = ParseFishConfig(
        "id,type,name,rarity,star,hp,scaleCount,scaleDurability,size,modelSize,minDepth,maxDepth,maxCount,season,cash,"
        "appear\r\n"
        "11001,1_fish,sardine,2_common,1,3,12,1,0.6,1.5,0,25,6,1_spring,8,0.75\r\n",
        "csv/FishConfig");
    ASSERT_TRUE(result.Ok()) << result.Error();
    ASSERT_EQ(result.Value().size(), 1u);
    const IFishConfig& f = result.Value()[0];
    EXPECT_EQ(f.id, 11001);
    EXPECT_EQ(f.type, 1);
    EXPECT_EQ(f.name, "sardine");
    EXPECT_EQ(f.rarity, 2);
    EXPECT_EQ(f.star, 1);
    EXPECT_EQ(f.hp, 3);
    EXPECT_EQ(f.scaleCount, 12);
    EXPECT_EQ(f.scaleDurability, 1);
    EXPECT_FLOAT_EQ(f.size, 0.6f);
    EXPECT_FLOAT_EQ(f.modelSize, 1.5f);
    EXPECT_EQ(f.minDepth, 0);
    EXPECT_EQ(f.maxDepth, 25);
    EXPECT_EQ(f.maxCount, 6);
    EXPECT_EQ(f.season, 1);
    EXPECT_EQ(f.cash, 8);
    EXPECT_FLOAT_EQ(f.appear, 0.75f);
    // The path is built from the type and the id, here 1 and 11001, and not from the name.
    EXPECT_EQ(f.FishIcon(), "Image/fish/1/11001");
}

TEST(ConfigTables, ReadsACustomerRowKeyedBySortId) {
    // The id 1004 and the sortId 4 differ in this row, so a mix-up of the two columns would show.
    // The like cell 11001_sardine gives only the species id 11001.
    const auto result = ParseCustomerConfig(
        "id,sortId,type,name,degree,cash,like,likeRatio,weight,endurance,modelSize\r\n"
        "1004,4,2_barnacles,cust_turtle,40,60,11001_sardine,1.2,8,2,1.1\r\n",
        "csv/CustomerConfig");
    ASSERT_TRUE(result.Ok()) << result.Error();
    const ICustomerConfig& c = result.Value().at(0);
    EXPECT_EQ(c.id, 1004);
    EXPECT_EQ(c.sortId, 4);
    EXPECT_EQ(c.type, 2);
    EXPECT_EQ(c.name, "cust_turtle");
    EXPECT_EQ(c.degree, 40);
    EXPECT_EQ(c.cash, 60);
    EXPECT_EQ(c.like, 11001);
    EXPECT_FLOAT_EQ(c.likeRatio, 1.2f);
    EXPECT_EQ(c.weight, 8);
    EXPECT_EQ(c.endurance, 2);
    EXPECT_FLOAT_EQ(c.modelSize, 1.1f);
}

TEST(ConfigTables, ReadsEquipmentRows) {
    const auto knife = ParseKnifeConfig("level,id,speed,damage,price\r\n1,1,2000,1,40\r\n", "csv/KnifeConfig");
    const auto rod = ParseRodConfig("level,id,time,speed,length,price\r\n1,1,15,2.2,30,35\r\n", "csv/RodConfig");
    const auto hook = ParseHookConfig("level,id,damage,price\r\n1,1,1,30\r\n", "csv/HookConfig");
    const auto mat = ParseHookMatConfig("level,id,maxFishCount,price\r\n1,1,3,50\r\n", "csv/HookMatConfig");
    ASSERT_TRUE(knife.Ok() && rod.Ok() && hook.Ok() && mat.Ok());
    const IKnifeConfig& k = knife.Value().at(0);
    // The integers are compared as one list in which a swapped column shows up; the rod's speed is
    // fractional and gets its own check.
    EXPECT_EQ((std::vector<int>{k.level, k.id, k.speed, k.damage, k.price}), (std::vector<int>{1, 1, 2000, 1, 40}));
    const IRodConfig& r = rod.Value().at(0);
    EXPECT_EQ((std::vector<int>{r.level, r.id, r.time, r.length, r.price}), (std::vector<int>{1, 1, 15, 30, 35}));
    EXPECT_FLOAT_EQ(r.speed, 2.2f);
    const IHookConfig& h = hook.Value().at(0);
    EXPECT_EQ((std::vector<int>{h.level, h.id, h.damage, h.price}), (std::vector<int>{1, 1, 1, 30}));
    const IHookMatConfig& m = mat.Value().at(0);
    EXPECT_EQ((std::vector<int>{m.level, m.id, m.maxFishCount, m.price}), (std::vector<int>{1, 1, 3, 50}));
}

TEST(ConfigTables, ReadsPropsAndKeepsRowOrder) {
    // The ids run downwards, 102 before 101, so a parser that sorted its records would fail here.
    const auto result = ParsePropConfig("id,name\r\n102,bait\r\n101,money\r\n", "csv/PropConfig");
    ASSERT_TRUE(result.Ok()) << result.Error();
    ASSERT_EQ(result.Value().size(), 2u);
    EXPECT_EQ(result.Value()[0].id, 102);
    EXPECT_EQ(result.Value()[1].name, "money");
    // Unlike a fish icon, this path comes from the name and not from the id.
    EXPECT_EQ(result.Value()[1].PropIcon(), "Image/prop/money");
}

TEST(ConfigTables, StarRewardPairsRunToTheEndOfTheRow) {
    // Columns from the third on are read as pairs of prop and amount, even past the four header
    // names. Row 5 gives (101, 50), skips the pair whose prop cell is empty although its amount is
    // 7, and goes on to (102, 3). Row 6 has no pairs, which is no error, and the lone 101 at the
    // end of row 7 is dropped.
    const auto result = ParseStarRewardConfig(
        "id,condition,reward,amount\r\n"
        "5,30,101_x,50,,7,102,3\r\n"
        "6,40\r\n"
        "7,50,102,1,101\r\n",
        "csv/StarRewardConfig");
    ASSERT_TRUE(result.Ok()) << result.Error();
    ASSERT_EQ(result.Value().size(), 3u);
    const IStarRewardConfig& box = result.Value()[0];
    EXPECT_EQ(box.id, 5);
    EXPECT_EQ(box.condition, 30);
    EXPECT_EQ(box.rewards, (std::vector<std::pair<int, int>>{{101, 50}, {102, 3}}));
    EXPECT_TRUE(result.Value()[1].rewards.empty());
    EXPECT_EQ(result.Value()[2].rewards, (std::vector<std::pair<int, int>>{{102, 1}})) << "odd last column ignored";
}

TEST(ConfigTables, ConfigSetsFieldsByNameWithoutClearing) {
    // `before` is the starting point that the rows overwrite: meatMax goes from 4 to 30, while
    // fishMax keeps 9 because its value cell is empty. The row with 12 but no name is passed over
    // as well and not reported as an unknown field.
    IConfig before;
    before.fishMax = 9;
    before.meatMax = 4;
    const auto result = ParseConfig("name,value\r\nmeatMax,30\r\nfishMax,\r\n,12\r\n", "csv/Config", before);
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().fishMax, 9) << "a row without a value is skipped";
    EXPECT_EQ(result.Value().meatMax, 30);
}

TEST(ConfigTables, AlbumTabRewardsAreNumberedOneToFour) {
    const auto result = ParseConfig("name,value\r\nalbumReward3,3000\r\nalbumReward1,20\r\n", "csv/Config");
    ASSERT_TRUE(result.Ok()) << result.Error();
    EXPECT_EQ(result.Value().AlbumReward(1), 20);
    EXPECT_EQ(result.Value().AlbumReward(3), 3000);
    // Reward 4 is in range but absent from this table, and 5 is out of range; both read as 0. As a
    // name in the table, however, albumReward5 is an error.
    EXPECT_EQ(result.Value().AlbumReward(4), 0);
    EXPECT_EQ(result.Value().AlbumReward(5), 0);
    EXPECT_EQ(ParseConfig("h\r\nalbumReward5,1", "csv/Config").Error(),
              "csv/Config line 2 column 1: 'albumReward5' is not a field of the global values");
}

TEST(ConfigTables, ReportsTheDefectiveRow) {
    struct Case {
        const char* what;
        std::function<std::string()> error;
        const char* expected;
    } cases[] = {
        {"bad integer",
         [] { return ParseFishConfig("h\r\n11001,1,a,1,1,x,1,1,1,1,0,5,1,1,1,1", "csv/FishConfig").Error(); },
         "csv/FishConfig line 2 column 6: 'x' is not an integer"},
        {"bad number", [] { return ParseRodConfig("h\r\n1,1,15,fast,30,35", "csv/RodConfig").Error(); },
         "csv/RodConfig line 2 column 4: 'fast' is not a number"},
        {"short row", [] { return ParseHookConfig("h\r\n1,1,1,30\r\n2,1,2", "csv/HookConfig").Error(); },
         "csv/HookConfig line 3: has 3 of the 4 columns"},
        {"duplicate level",
         [] { return ParseKnifeConfig("h\r\n1,1,1,1,1\r\n\r\n1,1,2,2,2", "csv/KnifeConfig").Error(); },
         "csv/KnifeConfig line 4 column 1: duplicate level 1 (first on line 2)"},
        {"duplicate sortId",
         [] {
             return ParseCustomerConfig("h\r\n1,1,1,a,1,1,1,1,1,1,1\r\n2,1,1,b,1,1,1,1,1,1,1", "csv/CustomerConfig")
                 .Error();
         },
         "csv/CustomerConfig line 3 column 2: duplicate sortId 1 (first on line 2)"},
        {"duplicate prop", [] { return ParsePropConfig("h\r\n101,money\r\n101,coin", "csv/PropConfig").Error(); },
         "csv/PropConfig line 3 column 1: duplicate id 101 (first on line 2)"},
        {"duplicate reward",
         [] { return ParseStarRewardConfig("h\r\n1,5,101,1,101_again,2", "csv/StarRewardConfig").Error(); },
         "csv/StarRewardConfig line 2 column 5: duplicate reward prop 101"},
        {"bad reward amount", [] { return ParseStarRewardConfig("h\r\n1,5,101,lots", "csv/StarRewardConfig").Error(); },
         "csv/StarRewardConfig line 2 column 4: 'lots' is not an integer"},
        {"unknown global", [] { return ParseConfig("h\r\nfishMax,3\r\nfishMox,4", "csv/Config").Error(); },
         "csv/Config line 3 column 1: 'fishMox' is not a field of the global values"},
        {"global without value column", [] { return ParseConfig("h\r\nfishMax", "csv/Config").Error(); },
         "csv/Config line 2: has 1 of the 2 columns"},
        // Bare line feeds would make the whole text one header line: an empty table, every cast refused.
        {"LF-only lines", [] { return ParseFishConfig("id,type\n11001,1\n", "csv/FishConfig").Error(); },
         "csv/FishConfig line 1 column 8: lines end in LF only; the table needs CR LF line ends and would load empty"},
        {"LF-only globals", [] { return ParseConfig("h\nfishMax,3", "csv/Config").Error(); },
         "csv/Config line 1 column 2: lines end in LF only; the table needs CR LF line ends and would load empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.error(), c.expected) << c.what;
}

TEST(ConfigTables, AFailedTableGivesNoRecords) {
    // The first row is sound and only the second is bad, so an empty list shows that rows read
    // before the error are dropped too.
    const auto result = ParseHookMatConfig("h\r\n1,1,3,50\r\n2,2,x,90", "csv/HookMatConfig");
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.Value().empty());
}

TEST(ConfigTables, HeaderOnlyTableIsEmpty) {
    const auto knives = ParseKnifeConfig("level,id,speed,damage,price\r\n", "csv/KnifeConfig");
    ASSERT_TRUE(knives.Ok());
    EXPECT_TRUE(knives.Value().empty());
    EXPECT_TRUE(ParseFishConfig("id,type\r\n", "csv/FishConfig").Ok()) << "a header ending in CR LF";
    // A bare line feed is refused only when text follows it; here there are no rows that could be
    // lost.
    EXPECT_TRUE(ParseFishConfig("id,type\n", "csv/FishConfig").Ok()) << "a header ending in LF, nothing after it";
}

TEST(ConfigTables, ProgressIsTheStepWithinTheTier) {
    // Progress runs from 1 to 5 within the five levels of an id, matching level - 5 * (id - 1):
    // level 7 of id 2 gives 2, level 20 of id 4 gives 5, and level 16 of id 4 starts again at 1.
    struct Case {
        int level, id, progress;
    } cases[] = {{7, 2, 2}, {5, 1, 5}, {1, 1, 1}, {20, 4, 5}, {16, 4, 1}};
    for (const Case& c : cases) {
        IKnifeConfig knife;
        knife.level = c.level;
        knife.id = c.id;
        IRodConfig rod;
        rod.level = c.level;
        rod.id = c.id;
        IHookConfig hook;
        hook.level = c.level;
        hook.id = c.id;
        EXPECT_EQ(knife.Progress(), c.progress) << "level " << c.level;
        EXPECT_EQ(rod.Progress(), c.progress) << "level " << c.level;
        EXPECT_EQ(hook.Progress(), c.progress) << "level " << c.level;
    }
    // Hook materials have no five-level tiers, and -1 says so in place of a step.
    IHookMatConfig mat;
    mat.level = 3;
    mat.id = 3;
    EXPECT_EQ(mat.Progress(), -1);
}

TEST(ConfigTables, OnlyTheLastRowIsTheMaxLevel) {
    // Position decides, not price: the last rod costs 0, but the single hook material below costs
    // 50 and is the maximum too.
    const auto rods = ParseRodConfig("h\r\n1,1,15,2,30,35\r\n2,1,16,2,40,50\r\n3,1,18,2,50,0\r\n", "csv/RodConfig");
    ASSERT_TRUE(rods.Ok());
    std::vector<bool> isMax;
    for (const IRodConfig& r : rods.Value()) isMax.push_back(r.IsMaxLevel());
    EXPECT_EQ(isMax, (std::vector<bool>{false, false, true}));
    const auto mats = ParseHookMatConfig("h\r\n1,1,3,50\r\n", "csv/HookMatConfig");
    EXPECT_TRUE(mats.Value().at(0).IsMaxLevel());
}

TEST_F(ConfigTablesTexts, ShopCardsNameTheirKeys) {
    // `auto` copies the record out of the temporary result, so the card references below stay
    // valid to the end of the test.
    const auto knife = ParseKnifeConfig("h\r\n7,2,4400,4,300\r\n", "csv/KnifeConfig").Value().at(0);
    const auto rod = ParseRodConfig("h\r\n7,2,30,3.5,120,600\r\n", "csv/RodConfig").Value().at(0);
    const auto hook = ParseHookConfig("h\r\n3,1,3,80\r\n", "csv/HookConfig").Value().at(0);
    const auto mat = ParseHookMatConfig("h\r\n3,3,5,160\r\n", "csv/HookMatConfig").Value().at(0);
    // `card` refers to the base type, so one loop can test all four records through the interface.
    // The second line of attDesc shows a different field per item: damage 4 for the knife, length
    // 120 for the rod, damage 3 for the hook and maxFishCount 5 for the material.
    struct Case {
        const IShopViewData& card;
        const char* name;
        const char* attDesc;
        const char* icon;
        int id, price, level;
    } cases[] = {
        {knife, "knife_2!", "knifeDesc!\n4", "Image/knife/dao_2", 2, 300, 7},
        {rod, "rod_2!", "rodDesc!\n120", "Image/rod/yugan_2", 2, 600, 7},
        {hook, "hook_1!", "hookDesc!\n3", "Image/hook/yugou_1", 1, 80, 3},
        {mat, "hookMat_3!", "hookMatDesc!\n5", "Image/hookMat/cailiao_3", 3, 160, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.card.Name(), c.name);
        EXPECT_EQ(c.card.AttDesc(), c.attDesc);
        EXPECT_EQ(c.card.Icon(), c.icon);
        EXPECT_EQ(c.card.Id(), c.id);
        EXPECT_EQ(c.card.Price(), c.price);
        EXPECT_EQ(c.card.Level(), c.level);
    }
}

TEST_F(ConfigTablesTexts, SpeciesAndPropsNameThemselves) {
    IFishConfig fish;
    fish.name = "sardine";
    EXPECT_EQ(fish.FishName(), "sardine!");
    fish.name.clear();
    EXPECT_EQ(fish.FishName(), "!") << "an absent name is looked up as the empty key";
    IPropConfig prop;
    prop.name = "bait";
    EXPECT_EQ(prop.PropName(), "bait!");
}

TEST(ConfigTables, WithoutALookupTextsAreEmpty) {
    // Only the looked-up words vanish; the line break and the damage 2 are added by the record
    // itself and stay.
    IKnifeConfig knife;
    knife.id = 1;
    knife.damage = 2;
    EXPECT_EQ(knife.Name(), "");
    EXPECT_EQ(knife.AttDesc(), "\n2");
}
