// The spawner: which species appear, how many, where in their band, and the refill before a
// cast of exactly the individuals caught.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FishFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Prefabs.h"
#include "engine/driver/Driver.h"
#include "engine/physics/Collider2D.h"
#include "fishing/FishManagerState.h"

namespace {

using FishSpawnTest = FishWorldTest;

// An entry whose individual has been destroyed tests false but keeps its slot, so this can be
// lower than the size of the list.
int Living(const FishList& list) {
    int n = 0;
    for (const auto& f : list.fishs) n += f ? 1 : 0;
    return n;
}

// A null result is how the tests read "this species did not appear". The pointer leads into the
// manager's own lists, so fetch it again after anything that rebuilds them.
const FishList* ListOf(const FishManager& m, int id) {
    for (const auto& l : m.fishLists)
        if (l.fishId == id) return &l;
    return nullptr;
}

}  // namespace

TEST_F(FishSpawnTest, OnlyFishAndDebrisWithCountAndChanceAppearWithTheirFullCount) {
    struct Case {
        int type, maxCount;
        float appear;
        int made;  // 0: the species does not appear
    };
    // The cases all go into one table and one visit, so a species that must stay away is tested
    // beside those that must come. Case i gets the id 100 + i, which ties a list back to its row.
    // An appear value of 1.5 has to act like 1, and a count or chance below zero like zero.
    const Case cases[] = {
        {1, 3, 1.0f, 3}, {3, 2, 1.0f, 2},  {1, 4, 1.5f, 4},  // always
        {2, 3, 1.0f, 0},                                     // type 2 never
        {1, 0, 1.0f, 0}, {1, -1, 1.0f, 0},                   // no count
        {1, 3, 0.0f, 0}, {3, 3, -0.2f, 0},                   // no chance
    };
    std::vector<IFishConfig> species;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
        species.push_back(Species(100 + i, cases[i].type, 20, 30, cases[i].maxCount, cases[i].appear));
    UseSpecies(species);
    manager->InitFishs();

    std::vector<int> appeared;
    for (const auto& l : manager->fishLists) appeared.push_back(l.fishId);
    EXPECT_EQ(appeared, (std::vector<int>{100, 101, 102})) << "in table order";
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const FishList* list = ListOf(*manager, 100 + i);
        if (cases[i].made == 0) {
            EXPECT_EQ(list, nullptr) << "case " << i;
            continue;
        }
        // Stops the test here, because the checks below read through the pointer.
        ASSERT_NE(list, nullptr) << "case " << i;
        EXPECT_EQ(list->fishCount, cases[i].made);
        EXPECT_EQ(Living(*list), cases[i].made);
        EXPECT_EQ(list->fishName, "species_" + std::to_string(100 + i) + " (" + std::to_string(cases[i].made) + ")");
        EXPECT_EQ(list->fishConfig.id, 100 + i);
    }
    // 3 + 2 + 4 from the first three cases. A stray individual of a species that should have
    // stayed away would raise the sum even if it had no list.
    EXPECT_EQ(parent->ChildCount(), 9);
    EXPECT_TRUE(problems.empty());
}

TEST_F(FishSpawnTest, ASpeciesAppearsInAboutItsShareOfVisits) {
    UseSpecies({Species(1, 1, 20, 30, 1, 0.3f)});
    int visits = 0;
    // The lists have to be rebuilt on each visit. If one visit's list were left standing, the
    // later visits would count as appearances too and the share would climb towards 1.
    for (int i = 0; i < 400; ++i) {
        manager->InitFishs();
        visits += manager->fishLists.empty() ? 0 : 1;
    }
    // With 400 visits the standard deviation of the share is sqrt(0.3 * 0.7 / 400), about 0.023,
    // so the tolerance of 0.07 is roughly three of them. Fewer visits would need a wider
    // tolerance.
    EXPECT_NEAR(visits / 400.0, 0.3, 0.07);
}

TEST_F(FishSpawnTest, IndividualsStartAtWholeDepthsOfTheirBandAcrossTheWater) {
    struct Case {
        int minDepth, maxDepth;
        // The upper depth is left out: 10..12 gives depths 10 and 11, so y is -0.7 * 10 - 5 = -12
        // and -0.7 * 11 - 5 = -12.7. A band of no width, 5..5, still gives its one depth, -8.5.
        std::set<float> ys;  // local y = -0.7 d - 5
    };
    const Case cases[] = {
        {10, 12, {-12.0f, -12.7f}},
        {5, 5, {-8.5f}},
        {0, 3, {-5.0f, -5.7f, -6.4f}},
    };
    for (const auto& c : cases) {
        // Sixty individuals make it practically certain that each depth of the band is drawn at
        // least once, which the comparison of whole sets below relies on.
        UseSpecies({Species(7, 1, c.minDepth, c.maxDepth, 60)});
        manager->InitFishs();
        std::set<float> seen;
        float minX = 100, maxX = -100;
        for (const auto& f : manager->fishLists.at(0).fishs) {
            const engine::Vec3 p = f->GetNode().LocalPosition();
            // Both sets are rounded to hundredths, since exact float keys would treat two nearly
            // equal heights as different entries.
            seen.insert(std::round(p.y * 100) / 100);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
        std::set<float> expected;
        for (float y : c.ys) expected.insert(std::round(y * 100) / 100);
        EXPECT_EQ(seen, expected) << "band " << c.minDepth << ".." << c.maxDepth;
        EXPECT_GE(minX, -25.0f);
        EXPECT_LE(maxX, 25.0f);
        // Under an even spread over -25..25, the chance that none of 60 lands in the outer ten
        // units of one side is 0.8 to the power 60, about one in a million.
        EXPECT_LT(minX, -15.0f) << "spread over the width";
        EXPECT_GT(maxX, 15.0f);
    }
}

TEST_F(FishSpawnTest, PositionsAreLocalToTheFishParent) {
    // With the parent at the origin, local and world positions would be equal and a mix-up could
    // not show. The band 10..11 holds only depth 10, local y -12, so the world height must be 40 -
    // 12 = 28.
    parent->SetPosition({100, 40, 0});
    UseSpecies({Species(7, 1, 10, 11, 5)});
    manager->InitFishs();
    for (const auto& f : manager->fishLists.at(0).fishs) {
        EXPECT_EQ(f->GetNode().Parent(), parent);
        EXPECT_NEAR(f->GetNode().Position().y, 40 - 12.0f, 1e-4);
        EXPECT_NEAR(f->GetNode().Position().x, 100.0f, 25.0f);
    }
}

TEST_F(FishSpawnTest, EachIndividualGetsItsRecordSizeAndHitPoints) {
    IFishConfig big = Species(9, 1);
    big.size = 1.8f;
    big.hp = 12;
    UseSpecies({big});
    manager->InitFishs();
    for (const auto& f : manager->fishLists.at(0).fishs) {
        ASSERT_TRUE(f->fishConfig.has_value());
        EXPECT_EQ(f->fishConfig->id, 9);
        EXPECT_EQ(f->health, 12);
        EXPECT_EQ(f->GetNode().LocalScale(), (engine::Vec3{1.8f, 1.8f, 1.8f}));
    }
}

TEST_F(FishSpawnTest, RefillReplacesExactlyTheCaughtIndividuals) {
    UseSpecies({Species(1, 1, 20, 30, 5), Species(2, 3, 20, 30, 4)});
    manager->InitFishs();
    Frames(1);
    manager->CheckFishs();
    manager->CheckFishs();
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 9) << "two casts without a catch make nobody new";

    FishList& fish = manager->fishLists.at(0);
    std::vector<engine::Node*> survivors;
    std::vector<engine::Vec3> places;
    for (int i = 0; i < 5; ++i) {
        // Slots 1 and 4 survive, with gaps before and between them. A refill that closed the gaps
        // or appended the new fish at the end would move a survivor to another slot, which the
        // address checks below would catch.
        if (i == 0 || i == 2 || i == 3) {
            world.Destroy(fish.fishs[i]->GetNode());
        } else {
            survivors.push_back(&fish.fishs[i]->GetNode());
            places.push_back(fish.fishs[i]->GetNode().Position());
        }
    }
    Frames(1);
    EXPECT_EQ(Living(fish), 2);
    // The reference `fish` is used again after this call, so the refill has to work on the same
    // list object instead of building a new one.
    manager->CheckFishs();
    EXPECT_EQ(Living(fish), 5);
    EXPECT_EQ(Living(manager->fishLists.at(1)), 4);
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 9) << "three new ones, of that species only";
    EXPECT_EQ(&fish.fishs[1]->GetNode(), survivors[0]) << "in place";
    EXPECT_EQ(&fish.fishs[4]->GetNode(), survivors[1]);
    for (int i : {0, 2, 3}) EXPECT_EQ(fish.fishs[i]->fishConfig->id, 1);
    EXPECT_EQ(fish.fishCount, 5);
}

TEST_F(FishSpawnTest, ASpeciesWithoutTemplateIsLoggedAndSkipped) {
    UseSpecies({Species(1, 1, 20, 30, 2)});
    // Placed between two species that do have templates, so the one after it shows that the spawn
    // loop carries on.
    config->fishConfigs.push_back(Species(77777, 1, 20, 30, 3));  // no template registered
    config->fishConfigs.push_back(Species(3, 3, 20, 30, 2));
    RegisterFishTemplates({config->fishConfigs.back()});
    manager->InitFishs();

    EXPECT_TRUE(Logged("77777")) << "names the species";
    EXPECT_TRUE(Logged("prefab/fishswim/1/77777")) << "names the missing key";
    const FishList* missing = ListOf(*manager, 77777);
    ASSERT_NE(missing, nullptr);
    // A species that appears but cannot be made keeps a list with a count of zero, while one that
    // does not appear has no list at all.
    EXPECT_EQ(missing->fishCount, 0);
    EXPECT_EQ(missing->fishName, "species_77777 (0)");
    EXPECT_EQ(Living(*ListOf(*manager, 1)), 2);
    EXPECT_EQ(Living(*ListOf(*manager, 3)), 2) << "later species still spawn";
    manager->CheckFishs();
    Frames(2);
    // Two of species 1 and two of species 3. The refill just before must not make the missing
    // species either.
    EXPECT_EQ(parent->ChildCount(), 4);
}

TEST_F(FishSpawnTest, ATemplateWithoutFishBehaviourIsLoggedAndRemoved) {
    // This template only sets the tag and adds no component, so the node can be made but has no
    // fish behaviour to drive it.
    engine::Prefabs::Register("prefab/fishswim/1/555", [](engine::Node& n) { n.SetTag("Fish"); });
    config->fishConfigs = {Species(555, 1, 20, 30, 2)};
    manager->InitFishs();
    EXPECT_TRUE(Logged("prefab/fishswim/1/555"));
    Frames(1);
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_EQ(manager->fishLists.at(0).fishCount, 0);
}

TEST_F(FishSpawnTest, WithoutTheTablesTheWaterStaysEmptyAndSaysWhy) {
    world.Destroy(config->GetNode());
    Frames(1);
    ASSERT_EQ(ConfigInit::Instance, nullptr);
    manager->InitFishs();
    EXPECT_TRUE(manager->fishLists.empty());
    EXPECT_FALSE(problems.empty());
}

TEST_F(FishSpawnTest, DriverStateCountsLivingIndividualsPerSpecies) {
    engine::Application app({.headless = true, .fixedDt = 1.0f / 60});
    engine::Driver driver(app, {});
    RegisterFishState();
    UseSpecies({Species(11, 1, 20, 30, 3), Species(12, 3, 20, 30, 2)});
    manager->InitFishs();
    auto state = [&] {
        // The JSON body starts after the first three characters of the answer.
        const std::string answer = driver.Execute("state").value_or("");
        return engine::Json::parse(answer.substr(3))["fish"];
    };
    EXPECT_EQ(state(), engine::Json::parse(R"({"11": 3, "12": 2})"));
    manager->fishLists[0].fishs[0]->OnHitFish(100);
    // No frame runs between the hit and this query, so the count cannot depend on the caught node
    // being gone.
    EXPECT_EQ(state()["11"], 2) << "a caught fish leaves the count at once";
    Frames(30);
    EXPECT_EQ(state()["11"], 2);
    // The state fields belong to the Driver class and not to this one driver, so they would
    // otherwise stay registered for later tests in the same process.
    engine::Driver::ClearStateFields();
}
