/*
 * Checks which data and cache folders AppFolders picks from HOME, the XDG variables, the app name
 * and an explicit data path, and that asking for a path also creates the folder. The app name and
 * the explicit path are static state that outlives a test, so the fixture sets the one before each
 * test and clears the other after it. The environment points into a temporary folder, which keeps
 * the real home out of the results.
 */
#include "engine/platform/AppFolders.h"

#include "ScopedEnv.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

using engine::AppFolders;

namespace {

class AppFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppFolders::SetAppName("kelpmoor");
        env.Set("HOME", (folder / "home").string());
        env.Set("XDG_DATA_HOME", std::nullopt);
        env.Set("XDG_CACHE_HOME", std::nullopt);
    }
    // An empty path drops the explicit one; left in place, it would decide the folders of the next
    // test too.
    void TearDown() override { AppFolders::SetPersistentDataPath({}); }

    TempFolder folder;
    ScopedEnv env;
};

}  // namespace

TEST_F(AppFoldersTest, DataGoesBelowHomeAndTheFolderIsCreated) {
    const auto expected = folder / "home/.local/share/kelpmoor";
    EXPECT_EQ(AppFolders::PersistentDataPath(), expected);
    EXPECT_TRUE(std::filesystem::is_directory(expected));
    EXPECT_EQ(AppFolders::TemporaryCachePath(), folder / "home/.cache/kelpmoor");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "home/.cache/kelpmoor"));
}

TEST_F(AppFoldersTest, AbsoluteXdgFoldersWinAndRelativeOnesAreIgnored) {
    env.Set("XDG_DATA_HOME", (folder / "xdg-data").string());
    env.Set("XDG_CACHE_HOME", (folder / "xdg-cache").string());
    EXPECT_EQ(AppFolders::PersistentDataPath(), folder / "xdg-data/kelpmoor");
    EXPECT_EQ(AppFolders::TemporaryCachePath(), folder / "xdg-cache/kelpmoor");

    // A relative value and an empty one both count as not set, so the paths fall back to those
    // below HOME.
    env.Set("XDG_DATA_HOME", "relative/data");
    env.Set("XDG_CACHE_HOME", "");
    EXPECT_EQ(AppFolders::PersistentDataPath(), folder / "home/.local/share/kelpmoor");
    EXPECT_EQ(AppFolders::TemporaryCachePath(), folder / "home/.cache/kelpmoor");
}

TEST_F(AppFoldersTest, ADataDirKeepsDataAndCacheInsideIt) {
    env.Set("XDG_CACHE_HOME", (folder / "xdg-cache").string());
    const auto dataDir = folder / "run-1";
    AppFolders::SetPersistentDataPath(dataDir);
    // The explicit folder is used as it is, with no app name appended, and the cache moves inside
    // it even though XDG_CACHE_HOME holds an absolute path.
    EXPECT_EQ(AppFolders::PersistentDataPath(), dataDir);
    EXPECT_EQ(AppFolders::TemporaryCachePath(), dataDir / "cache");
    EXPECT_TRUE(std::filesystem::is_directory(dataDir / "cache"));
    EXPECT_FALSE(std::filesystem::exists(folder / "xdg-cache"));

    AppFolders::SetPersistentDataPath({});
    EXPECT_EQ(AppFolders::PersistentDataPath(), folder / "home/.local/share/kelpmoor");
}

TEST_F(AppFoldersTest, AFolderDeletedWhileRunningIsMadeAgain) {
    const auto data = AppFolders::PersistentDataPath();
    std::filesystem::remove_all(data);
    // The folder is made on each request, not just the first, so a caller that asks again can
    // write there.
    EXPECT_EQ(AppFolders::PersistentDataPath(), data);
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

TEST_F(AppFoldersTest, TheFolderIsNamedForTheApp) {
    AppFolders::SetAppName("otherapp");
    EXPECT_EQ(AppFolders::PersistentDataPath(), folder / "home/.local/share/otherapp");
    EXPECT_EQ(AppFolders::TemporaryCachePath(), folder / "home/.cache/otherapp");
}
