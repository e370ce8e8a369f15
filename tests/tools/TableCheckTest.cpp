// The table checker over a copy of the shipped tables with one defect planted per case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "TableCheck.h"
#include "TableShow.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
const fs::path kShipped = fs::path(KELPMOOR_SOURCE_DIR) / "assets";

// Binary mode matters because the CRLF line ends are part of what the checker looks at; they have
// to survive the read here and the write back.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Changes the first match only. Text that is not found fails the test, so a case that no longer
// fits the shipped table is reported and does not silently plant nothing. The assertion leaves
// this function only; the caller carries on.
void Replace(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = Read(p);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << p;
    Write(p, text.replace(at, from.size(), to));
}

// Gives each test its own copy of the tables, so a planted defect never touches the shipped
// assets.
class TableCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Without the recursive option, fs::copy takes the files directly inside the folder and
        // leaves out subfolders.
        fs::copy(kShipped / "csv", dir / "csv");
        fs::copy(kShipped / "localization", dir / "localization");
    }
    fs::path Csv(const std::string& name) const { return dir / "csv" / (name + ".txt"); }
    // Runs the checker afresh on each call and joins the defects one per line, so a test can
    // search for a fragment or expect an empty string.
    std::string AllDefects() const {
        std::string all;
        for (const auto& d : CheckTables(dir.Path())) all += d.Text() + "\n";
        return all;
    }
    TempFolder dir;
};

// This is the baseline for the planted cases: with no defects in the untouched copy, whatever they
// report comes from their own change.
TEST_F(TableCheck, TheShippedTablesAreSound) { EXPECT_EQ(AllDefects(), ""); }

struct PlantedDefect {
    const char* name;
    std::function<void(const fs::path& root)> plant;
    const char* expected;  // part of the printed defect, "file:line:column: reason"
};

class TableCheckCases : public TableCheck, public ::testing::WithParamInterface<int> {};

// Declared ahead because the test body below needs it before kCases is defined.
const PlantedDefect& Case(int i);

// Looks for the expected fragment anywhere in the output, since one change may raise further
// defects.
TEST_P(TableCheckCases, EachDefectIsNamedWithItsPlace) {
    const PlantedDefect& c = Case(GetParam());
    c.plant(dir.Path());
    EXPECT_NE(AllDefects().find(c.expected), std::string::npos) << c.name << "\n" << AllDefects();
}

fs::path CsvOf(const fs::path& root, const std::string& n) { return root / "csv" / (n + ".txt"); }

const PlantedDefect kCases[] = {
    {"LF-only lines",
     [](const fs::path& t) {
         std::string text = Read(CsvOf(t, "HookConfig"));
         std::string lf;
         for (char ch : text)
             if (ch != '\r') lf += ch;
         Write(CsvOf(t, "HookConfig"), lf);
     },
     "HookConfig.txt:1: line ends in LF only"},
    {"a bad cell", [](const fs::path& t) { Replace(CsvOf(t, "RodConfig"), "2,1,20,2.4,40,70", "2,1,20,2.4,x,70"); },
     "RodConfig.txt:3:5: 'x' is not an integer"},
    {"a level gap", [](const fs::path& t) { Replace(CsvOf(t, "HookConfig"), "2,1,2,60\r\n", ""); },
     "HookConfig.txt:3:1: level 3 where level 2 belongs"},
    {"a price that falls", [](const fs::path& t) { Replace(CsvOf(t, "HookConfig"), "2,1,2,60", "2,1,2,10"); },
     "HookConfig.txt:3: price 10 of level 2 is below the 35 of level 1"},
    {"an unknown global field",
     [](const fs::path& t) { Replace(CsvOf(t, "Config"), "meatMax,50", "meatMax,50\r\nfishMix,3"); },
     "Config.txt:4:1: 'fishMix' is not a field"},
    {"a star box beyond the album",
     [](const fs::path& t) { Replace(CsvOf(t, "StarRewardConfig"), "1,3,101_money", "1,9999,101_money"); },
     "StarRewardConfig.txt:2:2: box 1 needs 9999 stars"},
    {"a box paying an unknown prop",
     [](const fs::path& t) { Replace(CsvOf(t, "StarRewardConfig"), "1,3,101_money", "1,3,107_gems"); },
     "box 1 pays prop 107"},
    {"a species out of every rod's reach",
     [](const fs::path& t) { Replace(CsvOf(t, "FishConfig"), "1,8,1,0.6,1,0,18,", "1,8,1,0.6,1,900,918,"); },
     "FishConfig.txt:2:11: species 11001 lives from 900 m"},
    {"a missing table", [](const fs::path& t) { fs::remove(CsvOf(t, "PropConfig")); },
     "PropConfig.txt: cannot be read"},
    {"a bad Base64 cell",
     [](const fs::path& t) {
         const fs::path p = t / "localization" / "language.txt";
         std::string text = Read(p);
         // Appended as a new last row, which leaves the shipped rows alone. The character @ is
         // outside the Base64 alphabet while QQ== is well formed, so only the middle cell is at
         // fault.
         Write(p, text + "zzkey,@@@,QQ==\r\n");
     },
     "is not Base64"},
};

const PlantedDefect& Case(int i) { return kCases[i]; }

// Makes one test per entry. The range follows the size of kCases, so a new case needs only a new
// entry.
INSTANTIATE_TEST_SUITE_P(Planted, TableCheckCases, ::testing::Range(0, static_cast<int>(std::size(kCases))),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "a bad
                             // cell" becomes a_bad_cell. Two case names must still differ after
                             // this replacement.
                             std::string n = kCases[info.param].name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(TableCheck, EveryBadRowIsReportedNotOnlyTheFirst) {
    Replace(Csv("KnifeConfig"), "2,1,2400,1,55", "2,1,fast,1,55");
    Replace(Csv("KnifeConfig"), "1,1,2000,1,30", "1,1,2000,sharp,30");
    const std::string all = AllDefects();
    EXPECT_NE(all.find("KnifeConfig.txt:2:4:"), std::string::npos) << all;
    EXPECT_NE(all.find("KnifeConfig.txt:3:3:"), std::string::npos) << all;
}

TEST_F(TableCheck, TheCsvFolderItselfLeadsToTheAssetsFolderAboveIt) {
    EXPECT_EQ(TablesRoot(dir.Path() / "csv"), dir.Path());
    // With a trailing slash std::filesystem sees an empty file name, so this form needs handling
    // of its own to give the same folder.
    EXPECT_EQ(TablesRoot(dir.Path() / "csv/"), dir.Path());
    EXPECT_EQ(TablesRoot(dir.Path()), dir.Path());
    EXPECT_EQ(TablesRoot(dir.Path() / "localization"), dir.Path() / "localization");
}

TEST(TableShow, PadsColumnsCountingWideCharactersTwice) {
    // 鱼 is one character but takes two screen columns. The columns are 2 and 4 wide with two
    // spaces between, which makes the rule 8 dashes long, and the last cell of a row gets no
    // padding.
    EXPECT_EQ(ShowTable("id,name\r\n1,鱼\r\n22,cat\r\n"), "id  name\n--------\n1   鱼\n22  cat\n");
}

}  // namespace
