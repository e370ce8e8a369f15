/*
 * Loads text assets by key from a temporary folder and checks caching, rejected keys and the
 * default root. The fixture swaps the process-wide resource root and log settings for its own and
 * puts them back afterwards, which the default-root test relies on when it runs in the same
 * process.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "platform/TempFolder.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Resources::Root();
        std::filesystem::create_directories(folder / "csv");
        std::ofstream(folder / "csv" / "Config.txt") << "id,value\r\n";
        Resources::SetRoot(folder.Path());
        logId = Log::AddListener([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Log::SetQuiet(false);
        Log::RemoveListener(logId);
        Resources::SetRoot(previous);
    }
    TempFolder folder;
    std::filesystem::path previous;
    std::vector<std::string> lines;
    int logId = 0;
};

struct Unloadable {};

}  // namespace

TEST_F(ResourcesTest, TextAssetLoadsByKeyAndIsCached) {
    auto text = Resources::Load<TextAsset>("csv/Config");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "id,value\r\n");  // bytes as they are: line ends matter to the tables
    // Compares pointers, not text: the second load has to return the very same asset.
    EXPECT_EQ(Resources::Load<TextAsset>("csv/Config"), text);
}

TEST_F(ResourcesTest, MissingOrUnsafeKeysGiveNothingAndAreLoggedOnce) {
    for (const char* key : {"csv/Missing", "../outside", "/etc/passwd", ""}) {
        EXPECT_EQ(Resources::Load<TextAsset>(key), nullptr) << key;
        EXPECT_EQ(Resources::Load<TextAsset>(key), nullptr) << key;
    }
    // Four keys were each asked for twice, so four lines mean the repeats stayed silent.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(Resources::Load<Unloadable>("csv/Config"), nullptr);  // no loader for the type
}

TEST(ResourcesRoot, DefaultsToTheFolderNextToTheExecutable) {
    // On Linux this link names the running executable, whatever the working directory is.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::Root(), exe.parent_path() / "assets");
}
