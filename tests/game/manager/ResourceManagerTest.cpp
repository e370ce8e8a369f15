// The resource cache: one load per key, misses asked again and logged every time.
#include "services/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"

namespace {

// Runs the shared resource cache against a throwaway directory and checks what it keeps, what it
// looks up again and what it logs. SetUp writes one text asset, points the engine at that
// directory and empties the cache; the tests then change the disk or the prefab registry between
// two loads and compare the results. Error lines reach a log listener, so a test can compare exact
// messages.
class ResourceManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // mkdtemp writes the generated name over the X's, so this must be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/kelpmoor-res-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / "csv");
        std::ofstream(root / "csv" / "T.txt") << "table";
        engine::Resources::SetRoot(root);
        // The cache outlives a test, so an entry kept under "csv/T" would otherwise hide the file
        // just written.
        cache.Dispose();
        engine::Log::SetQuiet(true);
        logId = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override {
        // The listener captures this fixture and must go before the fixture does.
        engine::Log::RemoveListener(logId);
        engine::Log::SetQuiet(false);
        cache.Dispose();
        engine::Prefabs::Clear();
        std::filesystem::remove_all(root);
        WorldTest::TearDown();
    }

    ResourceManager& cache = ResourceManager::Single();
    std::filesystem::path root;
    std::vector<std::string> errors;
    int logId = 0;
};

TEST_F(ResourceManagerTest, ASecondLoadServesTheSameAssetFromMemory) {
    const auto first = cache.LoadTextAsset("csv/T");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "table");
    // With the file gone, only memory can still supply the asset.
    std::filesystem::remove(root / "csv" / "T.txt");
    EXPECT_EQ(cache.LoadTextAsset("csv/T"), first);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourceManagerTest, AMissingKeyIsLoggedOnEveryCallAndNotCached) {
    EXPECT_EQ(cache.LoadTextAsset("csv/Nothing"), nullptr);
    EXPECT_EQ(cache.LoadObject("prefab/none"), nullptr);
    EXPECT_EQ(cache.LoadTextAsset("csv/Nothing"), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"没有找到资源：csv/Nothing", "没有找到资源：prefab/none",
                                                "没有找到资源：csv/Nothing"}));
    EXPECT_TRUE(cache.texts.empty());
}

TEST_F(ResourceManagerTest, TemplatesAreCachedUntilTheirRegistrationGoes) {
    int builds = 0;
    engine::Prefabs::Register("prefab/hook/hook_1", [&](engine::Node&) { ++builds; });
    const auto hook = cache.LoadObject("prefab/hook/hook_1");
    ASSERT_TRUE(hook);
    EXPECT_EQ(cache.LoadObject("prefab/hook/hook_1"), hook);
    engine::Node* copy = hook->Instantiate();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "hook_1");
    // Two loads and one Instantiate together run the builder once.
    EXPECT_EQ(builds, 1);

    engine::Prefabs::Clear();
    EXPECT_EQ(cache.LoadObject("prefab/hook/hook_1"), nullptr);
    EXPECT_TRUE(cache.objs.empty());
}

TEST_F(ResourceManagerTest, DisposeEmptiesEveryMap) {
    cache.LoadTextAsset("csv/T");
    cache.Dispose();
    EXPECT_TRUE(cache.texts.empty());
    // Without the Dispose above, this load would still return "table".
    std::ofstream(root / "csv" / "T.txt") << "changed";
    EXPECT_EQ(cache.LoadTextAsset("csv/T")->text, "changed");
}

}  // namespace
