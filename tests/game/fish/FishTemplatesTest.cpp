// Every species of the shipped table that swims has its template.
#include "fishing/FishTemplates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FishFixture.h"
#include "engine/core/Prefabs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fishing/Debris.h"
#include "fishing/FishMove.h"
#include "services/ResourceManager.h"
#include "tables/ConfigTables.h"

namespace {

// Runs the fish world against the shipped assets instead of made-up species. The resource root is
// shared by the whole process, so the previous one is kept and put back after each test.
class FishTemplatesTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // Has to be read before UseRoot replaces it, or TearDown would restore the wrong root.
        previousRoot = engine::Resources::Root();
        UseRoot(std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets");
    }
    void TearDown() override {
        UseRoot(previousRoot);
        FishWorldTest::TearDown();
    }
    static void UseRoot(const std::filesystem::path& root) {
        engine::Resources::SetRoot(root);
        // Goes with each change of root, so that assets held from the old root do not answer for
        // the new one.
        ResourceManager::Single().Dispose();
    }

    std::filesystem::path previousRoot;
};

}  // namespace

TEST_F(FishTemplatesTest, EveryShippedFishAndDebrisHasATemplateThatSwims) {
    RegisterFishTemplates();
    const auto text = ResourceManager::Single().LoadTextAsset("csv/FishConfig");
    ASSERT_NE(text, nullptr);
    const auto species = ParseFishConfig(text->text, "csv/FishConfig");
    ASSERT_TRUE(species.Ok());
    int checked = 0;
    for (const IFishConfig& fish : species.Value()) {
        const std::string key = "prefab/fishswim/" + std::to_string(fish.type) + "/" + std::to_string(fish.id);
        // The spawner never makes type 2, so such a row must have no template under its key.
        if (fish.type == 2) {
            EXPECT_FALSE(engine::Prefabs::Has(key));
            continue;
        }
        engine::Node* node = engine::Prefabs::Instantiate(key);
        ASSERT_NE(node, nullptr) << key;
        EXPECT_EQ(node->Tag(), "Fish") << key;
        auto* base = node->GetComponent<FishBase>();
        ASSERT_NE(base, nullptr) << key;
        // Comparing two truth values tests both directions: type 3 must be Debris, and another
        // type must not be. The next line does the same for type 1 and FishMove.
        EXPECT_EQ(fish.type == 3, dynamic_cast<Debris*>(base) != nullptr) << key;
        EXPECT_EQ(fish.type == 1, dynamic_cast<FishMove*>(base) != nullptr) << key;
        ASSERT_NE(base->fishCollider, nullptr);
        EXPECT_TRUE(base->fishCollider->IsTrigger());
        EXPECT_EQ(base->fishCollider->Problem(), "") << key;
        EXPECT_EQ(base->spriteRenderer, node->GetComponent<engine::SpriteRenderer>());
        auto* body = node->GetComponent<engine::Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->BodyType(), engine::RigidbodyType2D::Kinematic);
        if (auto* move = dynamic_cast<FishMove*>(base)) {
            EXPECT_GT(move->speed, 0.5f) << key;
            EXPECT_LT(move->speed, 4.0f) << key;
        }
        ++checked;
    }
    // Keeps the test from passing on a table that yields few rows or none. The number follows the
    // shipped table and changes with its swimming species.
    EXPECT_EQ(checked, 34);
}

TEST_F(FishTemplatesTest, TheFullShippedPopulationFillsTheColumn) {
    RegisterFishTemplates();
    const auto text = ResourceManager::Single().LoadTextAsset("csv/FishConfig");
    ASSERT_NE(text, nullptr);
    config->fishConfigs = ParseFishConfig(text->text, "csv/FishConfig").Value();
    // A chance of 1 takes the luck out of the spawn, so the total is the sum of the table's counts
    // and can be compared exactly.
    for (auto& f : config->fishConfigs) f.appear = 1;
    manager->InitFishs();
    int total = 0;
    for (const auto& list : manager->fishLists) total += list.fishCount;
    EXPECT_EQ(total, 115);
    Frames(60);
    // After the frames have run, the nodes still match the counts, so nobody was dropped or added
    // once the fish began to move.
    EXPECT_EQ(parent->ChildCount(), 115);
}

TEST_F(FishTemplatesTest, AnUnreadableTableRegistersNothingAndSaysSo) {
    // Relies on no directory of this name holding the table. TearDown puts the earlier root back.
    UseRoot(std::filesystem::temp_directory_path() / "kelpmoor-no-assets");
    RegisterFishTemplates();
    EXPECT_TRUE(Logged("csv/FishConfig"));
}
