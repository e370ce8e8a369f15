// The tables the game ships: each parses cleanly, and together they make a playable balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tables/ConfigTables.h"
#include "tables/GameConfig.h"

namespace {

const std::string kAssets = std::string(KELPMOOR_SOURCE_DIR) + "/assets/";

// Binary mode keeps the line ends as stored, which the count of bare line feeds depends on. A
// missing file reads as empty text.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Table(const std::string& name) { return ReadText(kAssets + "csv/" + name + ".txt"); }

// Takes the records out of a result and reports a failed parse as a test failure with the parser's
// message. It has to be EXPECT, because ASSERT returns without a value and does not compile in a
// function that returns one; after a failure the caller goes on with what the result holds.
template <typename Records>
Records Parsed(TableResult<Records> result) {
    EXPECT_TRUE(result.Ok()) << result.Error();
    return std::move(result).Value();
}

const std::vector<IFishConfig>& Species() {
    // Parsed on first use and kept for the rest of the run, so the returned reference stays valid
    // and a parse error is reported once, in the test that asks first. The accessors below work
    // the same way.
    static const auto records = Parsed(ParseFishConfig(Table("FishConfig"), "csv/FishConfig"));
    return records;
}
const std::vector<ICustomerConfig>& Customers() {
    static const auto records = Parsed(ParseCustomerConfig(Table("CustomerConfig"), "csv/CustomerConfig"));
    return records;
}
const std::vector<IRodConfig>& Rods() {
    static const auto records = Parsed(ParseRodConfig(Table("RodConfig"), "csv/RodConfig"));
    return records;
}
const std::vector<IHookConfig>& Hooks() {
    static const auto records = Parsed(ParseHookConfig(Table("HookConfig"), "csv/HookConfig"));
    return records;
}
const std::vector<IKnifeConfig>& Knives() {
    static const auto records = Parsed(ParseKnifeConfig(Table("KnifeConfig"), "csv/KnifeConfig"));
    return records;
}
const std::vector<IHookMatConfig>& Materials() {
    static const auto records = Parsed(ParseHookMatConfig(Table("HookMatConfig"), "csv/HookMatConfig"));
    return records;
}

// Levels 1..n in order, and (for tiered items) five levels per id.
template <typename Records>
void ExpectLevelLadder(const Records& records, bool tiered, const char* table) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_FALSE(records.empty()) << table;
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].level, static_cast<int>(i) + 1) << table;
        if (tiered) {
            // Row index 7 is level 8, the third step of the second tier: 7 % 5 + 1 = 3.
            EXPECT_EQ(records[i].Progress(), static_cast<int>(i % 5) + 1) << table << " level " << i + 1;
        }
        EXPECT_EQ(records[i].IsMaxLevel(), i + 1 == records.size()) << table;
        // The last row is left out, so a ladder may end with a price of 0.
        if (i + 1 < records.size()) {
            EXPECT_GT(records[i].price, 0) << table << " level " << i + 1;
        }
    }
    // Twenty levels make four full tiers, while eighteen would stop at step 3 of the fourth.
    if (tiered) {
        EXPECT_EQ(records.size() % 5, 0u) << table << " ends inside a tier";
    }
}

}  // namespace

TEST(ShippedTables, EveryTableIsCrLfAndParses) {
    const char* names[] = {"Config",     "FishConfig",    "CustomerConfig",   "KnifeConfig", "RodConfig",
                           "HookConfig", "HookMatConfig", "StarRewardConfig", "PropConfig"};
    for (const char* name : names) {
        const std::string text = Table(name);
        ASSERT_FALSE(text.empty()) << name;
        size_t bareLineFeeds = 0;
        // A line feed is bare at the very start of the text or after anything but a CR. The i == 0
        // test has to come first, or text[i - 1] would be read before the start.
        for (size_t i = 0; i < text.size(); ++i) bareLineFeeds += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
        EXPECT_EQ(bareLineFeeds, 0u) << name << " must use CR LF only";
    }
    const auto config = Parsed(ParseConfig(Table("Config"), "csv/Config"));
    EXPECT_GT(config.fishMax, 0);
    EXPECT_GT(config.meatMax, 0);
    EXPECT_FALSE(Parsed(ParseStarRewardConfig(Table("StarRewardConfig"), "csv/StarRewardConfig")).empty());
    EXPECT_FALSE(Parsed(ParsePropConfig(Table("PropConfig"), "csv/PropConfig")).empty());
}

TEST(ShippedTables, EquipmentClimbsInTiersOfFive) {
    ExpectLevelLadder(Knives(), true, "KnifeConfig");
    ExpectLevelLadder(Rods(), true, "RodConfig");
    ExpectLevelLadder(Hooks(), true, "HookConfig");
    // Materials are not tiered: their Progress() is -1 and would fail the step check.
    ExpectLevelLadder(Materials(), false, "HookMatConfig");
    // Starts at 1 because a row is compared with the one before it. Equal values fail as well, so
    // a new level has to add something.
    for (size_t i = 1; i < Rods().size(); ++i) {
        EXPECT_GT(Rods()[i].length, Rods()[i - 1].length) << "rod level " << i + 1 << " reaches no deeper";
    }
    for (size_t i = 1; i < Hooks().size(); ++i) EXPECT_GT(Hooks()[i].damage, Hooks()[i - 1].damage);
    for (size_t i = 1; i < Materials().size(); ++i)
        EXPECT_GT(Materials()[i].maxFishCount, Materials()[i - 1].maxFishCount);
    for (size_t i = 1; i < Knives().size(); ++i) {
        // A gain in either damage or speed is enough, so an upgrade may leave the other one
        // unchanged or even lower it.
        const IKnifeConfig &a = Knives()[i - 1], &b = Knives()[i];
        EXPECT_TRUE(b.damage > a.damage || b.speed > a.speed) << "knife level " << i + 1 << " improves nothing";
    }
}

TEST(ShippedTables, EverySpeciesCanBeCaughtAndCollected) {
    std::set<int> ids;
    // Species are measured against the last rows of the rod and hook tables, so a change to the
    // top equipment can make a fish row fail. With a maxDepth of 25, for example, the longest line
    // has to exceed 24 + 5 / 0.7, about 31.1.
    for (const IFishConfig& f : Species()) {
        const std::string what = f.name;
        EXPECT_TRUE(f.type == static_cast<int>(GameConfig::FishType::Fish) ||
                    f.type == static_cast<int>(GameConfig::FishType::Debris))
            << what << ": type 2 never spawns, so it could never fill its album tab";
        EXPECT_TRUE(f.maxCount >= 1 && f.appear > 0.0f) << what << " never appears";
        EXPECT_LT(f.minDepth, f.maxDepth) << what;
        // Individuals start up to maxDepth - 1 metres, placed 5 units further down.
        EXPECT_LT(f.maxDepth - 1 + 5 / 0.7, Rods().back().length) << what << " swims below the longest line";
        EXPECT_LE(f.hp, Hooks().back().damage) << what << " outlasts the best hook";
        EXPECT_GT(f.star, 0) << what;
        EXPECT_GT(f.size, 0.0f) << what;
        if (f.type == static_cast<int>(GameConfig::FishType::Fish)) {
            EXPECT_GT(f.scaleCount, 0) << what << " has no value to scrape";
            EXPECT_GT(f.scaleDurability, 0) << what;
        } else {
            EXPECT_EQ(f.scaleCount, 0) << what << ": debris is never scraped, so it must stay out of the perfect tab";
            EXPECT_GT(f.cash, 0) << what << " pays nothing when hooked";
        }
        ids.insert(f.id);
    }
    // The set counts distinct ids, so a repeated species would not help to reach 25.
    EXPECT_GE(ids.size(), 25u);
    // Counts fish within reach of the first hook and the first rod: appear is at least 1, one
    // hook's damage covers the hp, and the deepest point lies within the line.
    const auto shallow = std::count_if(Species().begin(), Species().end(), [](const IFishConfig& f) {
        return f.type == 1 && f.appear >= 1.0f && f.hp <= Hooks().front().damage && f.maxDepth <= Rods().front().length;
    });
    EXPECT_GE(shallow, 2) << "the first cast needs sure catches";
}

TEST(ShippedTables, CustomersUnlockInSortOrder) {
    // This is an ASSERT because the loop relies on the table's size and front() below needs at
    // least one customer.
    ASSERT_EQ(Customers().size(), 15u) << "the queue clamps the saved sort id to 1..15";
    int helpers = 0;
    for (size_t i = 0; i < Customers().size(); ++i) {
        const ICustomerConfig& c = Customers()[i];
        EXPECT_EQ(c.sortId, static_cast<int>(i) + 1);
        EXPECT_GT(c.degree, 0) << c.name;
        EXPECT_GT(c.cash, 0) << c.name;
        EXPECT_GT(c.weight, 0) << c.name;
        // Type 2 rows are counted as helpers and need endurance; the other branch accepts nothing
        // but type 1, so a new type would have to be added here.
        if (c.type == 2) {
            ++helpers;
            EXPECT_GT(c.endurance, 0) << c.name << " has barnacles that need no knife";
        } else {
            EXPECT_EQ(c.type, 1) << c.name;
        }
    }
    EXPECT_EQ(Customers().front().type, 1) << "the tutorial's first customer eats";
    EXPECT_GT(Customers().front().cash, 10) << "the tutorial's third step needs more than 10 money";
    EXPECT_GE(helpers, 2);
}

TEST(ShippedTables, StarBoxesRiseToTheAlbumsStars) {
    const auto boxes = Parsed(ParseStarRewardConfig(Table("StarRewardConfig"), "csv/StarRewardConfig"));
    const auto props = Parsed(ParsePropConfig(Table("PropConfig"), "csv/PropConfig"));
    std::set<int> propIds;
    for (const IPropConfig& p : props) propIds.insert(p.id);
    EXPECT_TRUE(propIds.count(static_cast<int>(GameConfig::PropType::Money)));
    EXPECT_TRUE(propIds.count(static_cast<int>(GameConfig::PropType::Bait)));
    int stars = 0;
    // The sum over all species is the upper limit for the last box: 25 species with 3 stars each
    // would allow a condition of up to 75.
    for (const IFishConfig& f : Species()) stars += f.star;
    std::set<int> boxIds;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // insert answers false in `second` when the id is already in the set.
        EXPECT_TRUE(boxIds.insert(boxes[i].id).second)
            << "box id " << boxes[i].id << " twice: they would open together";
        if (i > 0) {
            // Strictly rising conditions make the first box the lowest and the last one the
            // highest, so testing front() and back() after the loop covers the boxes between them.
            EXPECT_GT(boxes[i].condition, boxes[i - 1].condition);
        }
        EXPECT_FALSE(boxes[i].rewards.empty());
        for (const auto& [prop, amount] : boxes[i].rewards) {
            EXPECT_TRUE(propIds.count(prop)) << "box " << boxes[i].id << " pays unknown prop " << prop;
            EXPECT_GT(amount, 0);
        }
    }
    EXPECT_GT(boxes.front().condition, 0);
    EXPECT_LE(boxes.back().condition, stars) << "the last box could never open";
}

TEST(ShippedTables, EverySpeciesAndCustomerHasAPicture) {
    std::map<std::string, std::string> pictures;  // resource key -> icon name
    // Both manifests fill the same map, so a key that appears in both is caught as a second
    // picture too.
    for (const char* manifest : {"species", "customers"}) {
        std::istringstream lines(ReadText(kAssets + "manifest/" + manifest + ".txt"));
        std::string line;
        // A line holds a key, an icon and a size, then any number of options. Blank lines are not
        // allowed: their icon is empty and fails the prefix check.
        while (std::getline(lines, line)) {
            std::istringstream words(line);
            std::string key, icon, size;
            words >> key >> icon >> size;
            // rfind with position 0 can match only at the start, which makes it a test for a
            // prefix; the option checks below use it in the same way.
            ASSERT_EQ(icon.rfind("emoji:", 0), 0u) << line;
            int w = 0, h = 0;
            char x = 0;
            // For 64x48 the stream reads w = 64, x = 'x' and h = 48. A failed read or a side of
            // zero ends the test here.
            ASSERT_TRUE(std::istringstream(size) >> w >> x >> h && x == 'x' && w > 0 && h > 0) << line;
            for (std::string option; words >> option;) {
                // Accepts the name, then =# and exactly six more characters, so a tint option is
                // 12 characters long.
                auto colour = [&](const char* name) {
                    const std::string prefix = std::string(name) + "=#";
                    return option.rfind(prefix, 0) == 0 && option.size() == prefix.size() + 6;
                };
                const bool known = option == "flipx" || option.rfind("hue=", 0) == 0 || colour("tint") ||
                                   colour("recolour") || colour("accent") || option.rfind("marks=", 0) == 0;
                EXPECT_TRUE(known) << line;
            }
            // substr(6) cuts off the six characters of the emoji: prefix, leaving the bare icon
            // name that the file lookup below needs.
            EXPECT_TRUE(pictures.emplace(key, icon.substr(6)).second) << "two pictures for " << key;
        }
    }
    // The comparison runs both ways: a record without a picture fails, and so does a picture whose
    // record was removed or renumbered.
    std::set<std::string> wanted;
    for (const IFishConfig& f : Species()) wanted.insert(f.FishIcon());
    for (const ICustomerConfig& c : Customers()) wanted.insert("Image/customer/" + std::to_string(c.id));
    for (const std::string& key : wanted) EXPECT_TRUE(pictures.count(key)) << "no picture for " << key;
    for (const auto& [key, icon] : pictures) EXPECT_TRUE(wanted.count(key)) << key << " belongs to no record";

    const std::filesystem::path art =
        std::filesystem::path(KELPMOOR_SOURCE_DIR) / "node_modules/fluentui-emoji/icons/modern";
    // Skipping returns from the test, so this has to stay behind the checks above; only the file
    // lookups after it depend on the package.
    if (!std::filesystem::exists(art)) GTEST_SKIP() << "art package not installed; icon names unchecked";
    for (const auto& [key, icon] : pictures)
        EXPECT_TRUE(std::filesystem::exists(art / (icon + ".svg"))) << key << ": " << icon;
}
