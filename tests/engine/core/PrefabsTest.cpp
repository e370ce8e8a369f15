/*
 * Registers a prefab builder under a key, instantiates it and checks the placement, naming and
 * wake-up of the resulting nodes, then the log line for an unknown key.
 */
#include "WorldFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

struct Speed : Component {
    float speed = 0;
    // Starts at a value the builder never sets, so a missing Awake cannot pass for a configured
    // one.
    float seenInAwake = -1;
    void Awake() override { seenInAwake = speed; }
};

class PrefabsTest : public WorldTest {
protected:
    // The registry is static, so keys registered by one test would otherwise still be there for
    // the next.
    void TearDown() override { Prefabs::Clear(); }
};

}  // namespace

TEST_F(PrefabsTest, InstanceKeepsLocalPlacementUnderItsParentAndAwakesConfigured) {
    Prefabs::Register("prefab/demo/swimmer", [](Node& root) {
        root.SetLocalPosition({1, 2, 0});
        root.SetLocalScale({2, 2, 1});
        root.AddComponent<Speed>().speed = 3.5f;
        root.CreateChild("tail").SetLocalPosition({-1, 0, 0});
    });
    Node& parent = world.CreateNode("fishParent");
    parent.SetLocalPosition({10, 0, 0});
    Node* a = Prefabs::Instantiate("prefab/demo/swimmer", &parent);
    Node* b = Prefabs::Instantiate("prefab/demo/swimmer", &parent);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, a);
    EXPECT_EQ(a->Name(), "swimmer");
    EXPECT_EQ(a->Parent(), &parent);
    EXPECT_EQ(a->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(a->Position(), (Vec3{11, 2, 0}));
    // The tail's offset of -1 is doubled by the root's scale, so x is 10 + 1 - 2 = 9.
    EXPECT_EQ(a->Find("tail")->Position(), (Vec3{9, 2, 0}));
    EXPECT_FLOAT_EQ(a->GetComponent<Speed>()->seenInAwake, 3.5f);  // the builder ran before Awake
    EXPECT_EQ(parent.ChildCount(), 2);

    world.Destroy(*a);
    Frames(1);
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(PrefabsTest, UnknownKeyIsLoggedAndGivesNothing) {
    std::vector<std::string> lines;
    // The listener writes into a local vector, so it has to be removed before the test returns.
    const int id = Log::AddListener([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
    Log::SetQuiet(true);
    EXPECT_EQ(Prefabs::Instantiate("prefab/nowhere"), nullptr);
    Log::SetQuiet(false);
    Log::RemoveListener(id);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("prefab/nowhere"), std::string::npos);
}
