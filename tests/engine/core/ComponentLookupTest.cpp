// Lookups by base class and by interface answer as dynamic_cast would, whichever class asks
// first, wherever the base sits inside the component.
#include "WorldFixture.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

struct Heavy {
    virtual ~Heavy() = default;
    double ballast[3] = {1, 2, 3};
};
struct Sound {
    virtual ~Sound() = default;
    virtual int Pitch() const = 0;
};
struct Light {
    virtual ~Light() = default;
    virtual int Glow() const = 0;
};

struct Buoy : Component, Sound {
    int Pitch() const override { return 1; }
};
// Heavy first: Sound sits at another place inside a Bell than inside a Buoy.
struct Bell : Heavy, Component, Sound {
    int Pitch() const override { return 2; }
};
struct Lantern : Component, Light, Sound {
    int Glow() const override { return 7; }
    int Pitch() const override { return 3; }
};
struct BrightLantern : Lantern {
    int Glow() const override { return 9; }
};

class ComponentLookupTest : public WorldTest {};

}  // namespace

TEST_F(ComponentLookupTest, EveryClassFindsItsBasesAndInterfacesAsDynamicCastDoes) {
    Node& n = world.CreateNode("n");
    std::vector<Component*> parts{&n.AddComponent<Buoy>(), &n.AddComponent<Bell>(), &n.AddComponent<Lantern>(),
                                  &n.AddComponent<BrightLantern>()};
    // Twice over: the first round learns each pair, the second reads what it learned.
    for (int round = 0; round < 2; ++round)
        for (Component* c : parts) {
            SCOPED_TRACE(round);
            EXPECT_EQ(Node::As<Sound>(*c), dynamic_cast<Sound*>(c));
            EXPECT_EQ(Node::As<Light>(*c), dynamic_cast<Light*>(c));
            EXPECT_EQ(Node::As<Heavy>(*c), dynamic_cast<Heavy*>(c));
            EXPECT_EQ(Node::As<Lantern>(*c), dynamic_cast<Lantern*>(c));
            EXPECT_EQ(Node::As<Component>(*c), c);
        }
    std::vector<int> pitches;
    for (Sound* s : n.GetComponents<Sound>()) pitches.push_back(s->Pitch());
    EXPECT_EQ(pitches, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(n.GetComponent<Light>()->Glow(), 7);
    EXPECT_EQ(n.GetComponent<BrightLantern>()->Glow(), 9);
    EXPECT_EQ(n.GetComponent<const Bell>(), parts[1]);
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFoundThoughItStaysUntilTheFrameEnds) {
    Node& n = world.CreateNode("n");
    auto& first = n.AddComponent<Buoy>();
    auto& second = n.AddComponent<Lantern>();
    world.Destroy(first);
    EXPECT_EQ(n.GetComponent<Sound>(), static_cast<Sound*>(&second));
    int seen = 0;
    n.ForEachComponent<Sound>([&](Sound& s) { seen += s.Pitch(); });
    EXPECT_EQ(seen, 3);
    EXPECT_EQ(n.GetComponentInParent<Light>(), static_cast<Light*>(&second));
}
