#include <gtest/gtest.h>
#include <algorithm>

#include "PhysicsFixture.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {

struct BodyPair {
    const char* label;
    Moves a, b;
    bool reported;
};

class TriggerBodyKinds : public PhysicsTest, public ::testing::WithParamInterface<BodyPair> {};

}  // namespace

// A shape slides into another, rests inside for two steps and slides out again.
TEST_P(TriggerBodyKinds, EnterStayExitFollowTheOverlap) {
    const BodyPair pair = GetParam();
    Node& a = Box("a", {-5, 0}, {1, 1}, pair.a);
    Box("b", {0, 0}, {1, 1}, pair.b);
    Frames(1);
    EXPECT_EQ(Take(), Calls{});

    a.SetPosition({0.5f, 0, 0});
    Frames(1);
    const Calls enter = pair.reported ? Calls{"a.Enter:b", "b.Enter:a"} : Calls{};
    EXPECT_EQ(Take(), enter);

    Frames(2);
    const Calls stay = pair.reported ? Calls{"a.Stay:b", "b.Stay:a", "a.Stay:b", "b.Stay:a"} : Calls{};
    EXPECT_EQ(Take(), stay);

    a.SetPosition({5, 0, 0});
    Frames(1);
    const Calls exit = pair.reported ? Calls{"a.Exit:b", "b.Exit:a"} : Calls{};
    EXPECT_EQ(Take(), exit);
    Frames(1);
    EXPECT_EQ(Take(), Calls{});
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerBodyKinds,
                         ::testing::Values(BodyPair{"KinematicStatic", Moves::Kinematic, Moves::NoBody, true},
                                           BodyPair{"StaticKinematic", Moves::NoBody, Moves::Kinematic, true},
                                           BodyPair{"KinematicKinematic", Moves::Kinematic, Moves::Kinematic, true},
                                           BodyPair{"DynamicStatic", Moves::Dynamic, Moves::NoBody, true},
                                           BodyPair{"DynamicKinematic", Moves::Dynamic, Moves::Kinematic, true},
                                           BodyPair{"DynamicDynamic", Moves::Dynamic, Moves::Dynamic, true},
                                           BodyPair{"StaticStaticNeverReport", Moves::NoBody, Moves::NoBody, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, TriggerStayingInsideEntersOnce) {
    Node& hook = Circle("hook", {-3, 0}, 0.2f);
    Box("fish", {0, 0}, {4, 2}, Moves::Kinematic);
    int enters = 0, stays = 0;
    for (int i = 0; i <= 30; ++i) {
        hook.SetPosition({-3 + 0.2f * static_cast<float>(i), 0, 0});  // crosses the fish in small steps
        Frames(1);
        for (auto& line : Take()) {
            if (line == "hook.Enter:fish") ++enters;
            if (line == "hook.Stay:fish") ++stays;
        }
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(stays, 10);
}

// Hears the start and the end of a touch, not the steps in between.
class EdgeLog : public Component {
public:
    explicit EdgeLog(std::vector<std::string>& journal) : journal(journal) {}
    void OnTriggerEnter2D(Collider2D& other) override { journal.push_back("edge.Enter:" + other.GetNode().Name()); }
    void OnTriggerExit2D(Collider2D& other) override { journal.push_back("edge.Exit:" + other.GetNode().Name()); }

private:
    std::vector<std::string>& journal;
};

// A node whose components hear no stays still hears the touch begin and end, and one that gains
// a listener for stays while the touch lasts hears them from the next step on.
TEST_F(PhysicsTest, StaysReachListenersAddedDuringTheTouch) {
    Node& quiet = world.CreateNode("quiet");
    AddBody(quiet, Moves::Kinematic);
    quiet.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    quiet.AddComponent<EdgeLog>(journal);
    Box("b", {5, 0});
    Frames(1);
    Take();

    quiet.SetPosition({5, 0.5f, 0});
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"edge.Enter:b", "b.Enter:quiet", "b.Stay:quiet"}));

    quiet.AddComponent<ContactLog>(journal);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"quiet.Stay:b", "b.Stay:quiet"}));

    quiet.SetPosition({-5, 0, 0});
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"edge.Exit:b", "quiet.Exit:b", "b.Exit:quiet"}));
}

TEST_F(PhysicsTest, TriggerWithSolidShapeIsReportedButTwoSolidsAreNot) {
    Node& a = Box("a", {0, 0}, {1, 1}, Moves::Kinematic, /*trigger=*/false);
    Box("solid", {0.5f, 0}, {1, 1}, Moves::Kinematic, /*trigger=*/false);
    Box("sensor", {-0.6f, 0}, {1, 1}, Moves::NoBody, /*trigger=*/true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Enter:sensor", "sensor.Enter:a"}));
    (void)a;
}

TEST_F(PhysicsTest, ShapesBelowDifferentParentsMoveWithTheirOwnParentsBody) {
    // Built in one pass: a boat's hull moves with the boat's body, while the rocks below a
    // bodiless pile stay static and so never report each other, though they overlap.
    Node& boat = world.CreateNode("boat");
    AddBody(boat, Moves::Kinematic);
    Node& pile = world.CreateNode("pile");
    Box("hull", {0, 0}, {1, 1}, Moves::NoBody).SetParent(&boat);
    Box("rock1", {0.8f, 0}, {1, 1}, Moves::NoBody).SetParent(&pile);
    Box("rock2", {1.2f, 0}, {1, 1}, Moves::NoBody).SetParent(&pile);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"hull.Enter:rock1", "rock1.Enter:hull"}));
    // A body given to the pile later carries both rocks: they meet the hull, still not each other.
    AddBody(pile, Moves::Kinematic);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"hull.Stay:rock1", "rock1.Stay:hull"}));
}

TEST_F(PhysicsTest, DisablingEndsContactAndEnablingStartsItAgain) {
    Node& a = Box("a", {0, 0});
    Box("b", {0.5f, 0});
    Frames(1);
    ASSERT_EQ(Take(), (Calls{"a.Enter:b", "b.Enter:a"}));

    a.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Exit:b", "b.Exit:a"}));  // a's node is still active: its log hears it
    Frames(2);
    EXPECT_EQ(Take(), Calls{});

    a.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Enter:b", "b.Enter:a"}));

    // Off and on again between two steps still ends the old contact and starts a new one.
    a.GetComponent<BoxCollider2D>()->SetEnabled(false);
    a.GetComponent<BoxCollider2D>()->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Exit:b", "b.Exit:a", "a.Enter:b", "b.Enter:a"}));
}

TEST_F(PhysicsTest, DeactivatingANodeEndsItsContacts) {
    Node& a = Box("a", {0, 0});
    Box("b", {0.5f, 0});
    Frames(1);
    Take();
    a.SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), Calls{"b.Exit:a"});
    a.SetActive(true);
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"a.Enter:b", "b.Enter:a"}));
}

namespace {

// Destroys or deactivates a node from inside its own enter call.
class OnEnter : public Component {
public:
    enum class Act { DestroySelf, DestroyOther, DeactivateOther, DisableOwnShape };
    explicit OnEnter(Act act) : act(act) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        if (std::exchange(done, true)) return;
        switch (act) {
            case Act::DestroySelf: World::Get().Destroy(GetNode()); break;
            case Act::DestroyOther: World::Get().Destroy(other.GetNode()); break;
            case Act::DeactivateOther: other.GetNode().SetActive(false); break;
            case Act::DisableOwnShape: GetNode().GetComponent<Collider2D>()->SetEnabled(false); break;
        }
    }
    Act act;
    bool done = false;
};

struct CallbackCase {
    const char* label;
    OnEnter::Act act;
    Calls expected;
};

class TriggerCallbackActs : public PhysicsTest, public ::testing::WithParamInterface<CallbackCase> {};

}  // namespace

// "hook" acts on its enter; the third shape "fish2" shows the rest of the step still runs.
TEST_P(TriggerCallbackActs, ActingInsideACallbackIsSafe) {
    Node& hook = Circle("hook", {-5, 0}, 0.5f);
    hook.AddComponent<OnEnter>(GetParam().act);
    Box("fish", {0, 0});
    Box("fish2", {0, 0.2f});
    Frames(1);
    hook.SetPosition({0, 0, 0});
    Frames(1);
    Frames(2);
    EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Callbacks, TriggerCallbackActs,
                         ::testing::Values(
                             // hook's ContactLog comes before OnEnter, so it still hears the enter that acts.
                             CallbackCase{"DestroySelf",
                                          OnEnter::Act::DestroySelf,
                                          {"fish.Enter:fish2", "fish2.Enter:fish", "hook.Enter:fish", "fish.Enter:hook",
                                           "fish.Stay:fish2", "fish2.Stay:fish", "fish.Exit:hook", "fish.Stay:fish2",
                                           "fish2.Stay:fish", "fish.Stay:fish2", "fish2.Stay:fish"}},
                             CallbackCase{"DestroyOther",
                                          OnEnter::Act::DestroyOther,
                                          {"fish.Enter:fish2", "fish2.Enter:fish", "hook.Enter:fish",
                                           "hook.Enter:fish2", "fish2.Enter:hook", "hook.Exit:fish", "fish2.Exit:fish",
                                           "hook.Stay:fish2", "fish2.Stay:hook", "hook.Stay:fish2", "fish2.Stay:hook"}},
                             CallbackCase{"DeactivateOther",
                                          OnEnter::Act::DeactivateOther,
                                          {"fish.Enter:fish2", "fish2.Enter:fish", "hook.Enter:fish",
                                           "hook.Enter:fish2", "fish2.Enter:hook", "hook.Exit:fish", "fish2.Exit:fish",
                                           "hook.Stay:fish2", "fish2.Stay:hook", "hook.Stay:fish2", "fish2.Stay:hook"}},
                             CallbackCase{
                                 "DisableOwnShape",
                                 OnEnter::Act::DisableOwnShape,
                                 {"fish.Enter:fish2", "fish2.Enter:fish", "hook.Enter:fish", "fish.Enter:hook",
                                  "fish.Stay:fish2", "fish2.Stay:fish", "hook.Exit:fish", "fish.Exit:hook",
                                  "fish.Stay:fish2", "fish2.Stay:fish", "fish.Stay:fish2", "fish2.Stay:fish"}}),
                         [](const auto& info) { return std::string(info.param.label); });

namespace {

struct KnifeCase {
    const char* label;
    CollisionDetectionMode2D mode;
    Calls expected;
};

class PhysicsFastKnife : public PhysicsTest, public ::testing::WithParamInterface<KnifeCase> {};

}  // namespace

// A knife moved 3 units in one frame across a 0.2-unit tile: only the sweeping knife sees it.
TEST_P(PhysicsFastKnife, StrokeAcrossAThinTile) {
    Node& knife = Box("knife", {-1.5f, 0}, {0.1f, 0.1f});
    knife.GetComponent<Rigidbody2D>()->SetCollisionDetection(GetParam().mode);
    Box("tile", {0, 0}, {0.2f, 0.2f}, Moves::NoBody);
    Frames(1);
    knife.SetPosition({1.5f, 0, 0});
    Frames(1);
    Frames(1);
    EXPECT_EQ(Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsFastKnife,
                         ::testing::Values(KnifeCase{"Continuous",
                                                     CollisionDetectionMode2D::Continuous,
                                                     {"knife.Enter:tile", "tile.Enter:knife", "knife.Exit:tile",
                                                      "tile.Exit:knife"}},
                                           KnifeCase{"Discrete", CollisionDetectionMode2D::Discrete, {}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(PhysicsTest, ContinuousKnifeMissesTilesBesideItsPath) {
    Node& knife = Box("knife", {-1.5f, 0}, {0.1f, 0.1f});
    knife.GetComponent<Rigidbody2D>()->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    Box("above", {0, 0.5f}, {0.2f, 0.2f}, Moves::NoBody);
    Frames(1);
    knife.SetPosition({1.5f, 0, 0});
    Frames(2);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(PhysicsTest, ShapeFollowsItsParentAndItsScale) {
    Node& model = world.CreateNode("model");
    Node& piece = model.CreateChild("piece");
    auto& box = piece.AddComponent<BoxCollider2D>();
    box.SetIsTrigger(true);
    piece.AddComponent<ContactLog>(journal);
    Box("knife", {3, 0}, {0.1f, 0.1f});
    Frames(1);
    model.SetPosition({2.6f, 0, 0});  // the piece (1 unit wide) now reaches x = 2.1 .. 3.1
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"piece.Enter:knife", "knife.Enter:piece"}));
    piece.SetLocalScale({0.2f, 0.2f, 1});  // shrinks to 2.5 .. 2.7
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"piece.Exit:knife", "knife.Exit:piece"}));
}

TEST_F(PhysicsTest, ATurnAboutTheVerticalAxisNarrowsAndWidensTheShapeAndKeepsItsContacts) {
    Node& fish = Box("fish", {0, 0}, {4, 1});  // reaches x = -2 .. 2 facing right
    Box("nose", {1.6f, 0}, {0.1f, 0.1f}, Moves::NoBody);
    Box("belly", {0, 0}, {0.1f, 0.1f}, Moves::NoBody);
    Box("far", {3.5f, 0}, {0.1f, 0.1f}, Moves::NoBody);
    Frames(1);
    Take();
    struct Case {
        float yaw, scale;  // the outline's half width is 2 * scale * |cos(yaw)|
        bool nose, far;
    };
    const Case cases[] = {{30, 1, true, false},  {70, 1, false, false}, {110, 1, false, false},
                          {150, 1, true, false}, {180, 1, true, false}, {180, 2, true, true}};
    for (const Case& c : cases) {
        fish.SetLocalEulerAngles({0, c.yaw, 0});
        fish.SetLocalScale({c.scale, 1, 1});
        Frames(1);
        const auto calls = Take();
        auto has = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) != calls.end(); };
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << ", scale " << c.scale);
        EXPECT_EQ(has("nose.Enter:fish") || has("nose.Stay:fish"), c.nose);
        EXPECT_EQ(has("far.Enter:fish") || has("far.Stay:fish"), c.far);
        EXPECT_TRUE(has("belly.Stay:fish"));  // touching all along: never left, never entered anew
    }
}

// Shapes whose edges only touch meet; a hair apart they do not, near the surface and deep down
// alike (where the coordinates carry less precision).
TEST_F(PhysicsTest, ShapesMeetWhenTheirEdgesTouchAndNotWhenAHairApart) {
    struct Case {
        float gap, depth;
        bool round, meet;
    };
    const Case cases[] = {{0, 0, false, true},        {-1e-3f, 0, false, true}, {1e-3f, 0, false, false},
                          {0, 0, true, true},         {1e-3f, 0, true, false},  {0, -400, false, true},
                          {0.01f, -400, false, false}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const float x = 10 * static_cast<float>(i);
        const std::string a = "a" + std::to_string(i), b = "b" + std::to_string(i);
        Box(a, {x, c.depth});  // its right edge at x + 0.5
        if (c.round)
            Circle(b, {x + 1 + c.gap, c.depth}, 0.5f);
        else
            Box(b, {x + 1 + c.gap, c.depth});
    }
    Frames(1);
    const Calls calls = Take();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string enter = "a" + std::to_string(i) + ".Enter:b" + std::to_string(i);
        SCOPED_TRACE(enter);
        EXPECT_EQ(std::find(calls.begin(), calls.end(), enter) != calls.end(), cases[i].meet);
    }
}

// A swimmer under way meets a rock however it came to lie in its path after the swimmer set
// off: put down there, moved in from far away, or nudged in by less than a broad-phase margin.
TEST_F(PhysicsTest, ASwimmerMeetsARockPutInItsWayAfterItSetOff) {
    struct Case {
        const char* label;
        bool existsAtStart;
        Vec2 from, to;
    };
    const Case cases[] = {{"put down", false, {}, {2, 0}},
                          {"moved in", true, {2, 30}, {2, 0}},
                          {"nudged in", true, {2, 1.05f}, {2, 0.97f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Node& swimmer = Box("swimmer", {0, 0});
        Node* rock = c.existsAtStart ? &Box("rock", c.from, {1, 1}, Moves::NoBody) : nullptr;
        int met = -1;
        for (int frame = 0; frame < 30; ++frame) {
            if (frame == 8) {
                if (!rock) rock = &Box("rock", c.to, {1, 1}, Moves::NoBody);
                rock->SetPosition({c.to.x, c.to.y, 0});
            }
            swimmer.SetPosition({0.05f * static_cast<float>(frame), 0, 0});  // its edge reaches the rock at frame 20
            Frames(1);
            for (const std::string& call : Take())
                if (call == "swimmer.Enter:rock") met = met < 0 ? frame : 99;
        }
        EXPECT_EQ(met, 20);
        world.Destroy(swimmer);
        world.Destroy(*rock);
        Frames(1);
        Take();
    }
}
