// The save inspector on files the game itself wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SaveTool.h"
#include "engine/platform/AppFolders.h"
#include "platform/DataCenter.h"
#include "platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is on disk, which the byte-for-byte comparisons need. A file
// that cannot be opened reads as an empty string.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Points the persistent data path at the test's own temporary folder and puts the previous path
// back afterwards. The path is static state, so without TearDown later tests in the same process
// would go on using this folder.
class SaveToolFile : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::AppFolders::PersistentDataPath();
        engine::AppFolders::SetPersistentDataPath(dir.Path());
    }
    void TearDown() override { engine::AppFolders::SetPersistentDataPath(previous); }

    // A save written through the game's own storage door.
    fs::path GameSave(const DataMap& record) {
        // The name is given without a folder: the file turns up in dir only because SetUp has
        // already redirected the data path.
        EXPECT_TRUE(DataCenter::SaveFileData("gamedata_local.dt", record.ToJsonText(), true));
        return dir / "gamedata_local.dt";
    }

    TempFolder dir;
    fs::path previous;
};

// A record whose values are all in range, so Problems finds nothing in it. Tests that need a
// defect spoil their own copy.
DataMap Played() {
    DataMap r;
    r.openId = "local";
    r.money = 1234;
    r.rodLevel = 3;
    r.unscaledFishes.push_back(FishData{.id = 11001, .value = 0, .h = 0});
    r.albums = {11001, 11002};
    return r;
}

TEST_F(SaveToolFile, DecryptThenEncryptGivesTheSameBytes) {
    const fs::path save = GameSave(Played());
    std::string error;
    const auto json = SaveTool::Decrypt(save, error);
    ASSERT_TRUE(json) << error;
    EXPECT_NE(SaveTool::Pretty(*json).find("\"money\": 1234"), std::string::npos);
    // The text encrypted here has been reformatted by Pretty, yet the bytes must match, so its
    // added whitespace may not reach the file and equal records have to encrypt equally.
    ASSERT_TRUE(SaveTool::Encrypt(SaveTool::Pretty(*json), dir / "copy.dt", error)) << error;
    EXPECT_EQ(Bytes(dir / "copy.dt"), Bytes(save));
}

TEST_F(SaveToolFile, RefusesAFileThatDoesNotDecrypt) {
    std::ofstream(dir / "junk.dt") << "not a save at all";
    std::string error;
    EXPECT_FALSE(SaveTool::Decrypt(dir / "junk.dt", error));
    EXPECT_NE(error.find("does not decrypt"), std::string::npos) << error;
    // The same error string is used again, so the check below passes only if this call reports its
    // own reason.
    EXPECT_FALSE(SaveTool::Decrypt(dir / "absent.dt", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(SaveToolFile, CheckNamesEachFieldTheGameWouldRepair) {
    DataMap bad = Played();
    bad.money = -100;
    bad.rodLevel = 9999;
    const auto problems = SaveTool::Problems(bad.ToJsonText(), RecordLimits{.maxRodLevel = 20});
    // Stops the test on a wrong count, which keeps the indexing below within bounds.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "money: -100 is out of range; the game loads 0");
    EXPECT_EQ(problems[1], "rodLevel: 9999 is out of range; the game loads 20");
    EXPECT_TRUE(SaveTool::Problems(Played().ToJsonText(), RecordLimits{.maxRodLevel = 20}).empty());
}

TEST_F(SaveToolFile, ImportRefusesTextThatIsNoRecordAndKeepsTheOldFile) {
    const fs::path save = GameSave(Played());
    const std::string before = Bytes(save);
    std::string error;
    // The target is the existing save, so the refusal has to come before the file is opened for
    // writing. The text is valid JSON, but money holds a string where a number belongs.
    EXPECT_FALSE(SaveTool::Encrypt("{\"money\": \"lots\"}", save, error));
    EXPECT_NE(error.find("money"), std::string::npos) << error;
    EXPECT_EQ(Bytes(save), before);
}

TEST(SaveToolLimits, ComeFromTheTables) {
    // The expected limits follow the shipped tables, so a change to the top rod or mat level there
    // needs a change here.
    const auto limits = SaveTool::LimitsFrom(fs::path(KELPMOOR_SOURCE_DIR) / "assets");
    EXPECT_EQ(limits.maxRodLevel, 20);
    EXPECT_EQ(limits.maxMatLevel, 10);
}

}  // namespace
