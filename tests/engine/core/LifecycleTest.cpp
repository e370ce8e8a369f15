/*
 * Runs small component trees through whole frames and compares the hooks they fire with an exact
 * expected order. Most tests build nodes in the fixture's world, give components a journal or
 * counter to write into, advance time with Frames and then check what was written; clearing the
 * journal in between limits a check to what happened since. Several checks come before any frame
 * has run, which separates the hooks that fire inside a call from those that wait for the frame.
 * The last tests write into a Tally kept by the world itself, because they watch components being
 * freed.
 */
#include "WorldFixture.h"

#include <algorithm>
#include <functional>
#include <utility>

using namespace engine;
using Journal = std::vector<std::string>;

TEST_F(WorldTest, ComponentRunsAwakeEnableStartThenUpdates) {
    Journal j;
    Node& n = world.CreateNode("n");
    n.AddComponent<Recorder>(j);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    Frames(2);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

// Closing the scope gives each component its Awake and OnEnable together before moving to the
// next, so b.Awake comes after a.OnEnable and not straight after a.Awake.
TEST_F(WorldTest, BuildScopeDefersAwakeUntilBuilderFinished) {
    Journal j;
    {
        World::BuildScope scope;
        Node& n = world.CreateNode("n");
        n.AddComponent<Recorder>(j, "a");
        n.AddComponent<Recorder>(j, "b");
        EXPECT_TRUE(j.empty());
    }
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(WorldTest, AnAwakeThatBuildsWakesItsBuildAtOnceAndTheRestOfTheBuildStillWakes) {
    // The outer wake-up is part way through its list when the inner build ends and wakes its own.
    struct Builder : Recorder {
        using Recorder::Recorder;
        void Awake() override {
            Recorder::Awake();
            // This scope ends as Awake returns, so the node made inside it is fully awake before
            // the Builder's own OnEnable. That is why made.Awake and made.OnEnable stand between
            // a.Awake and a.OnEnable in the expected journal.
            World::BuildScope scope;
            World::Get().CreateNode("made").AddComponent<Recorder>(journal, "made");
        }
    };
    Journal j;
    for (int build = 0; build < 2; ++build) {  // the second build reuses the lists the first left
        j.clear();
        {
            World::BuildScope scope;
            Node& n = world.CreateNode("n");
            n.AddComponent<Builder>(j, "a");
            n.AddComponent<Recorder>(j, "b");
        }
        EXPECT_EQ(j, (Journal{"a.Awake", "made.Awake", "made.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    }
}

TEST_F(WorldTest, InactiveNodeAwakensOnFirstActivation) {
    Journal j;
    Node& parent = world.CreateNode("p");
    parent.SetActive(false);
    Node& child = parent.CreateChild("c");
    child.AddComponent<Recorder>(j);
    // A whole frame passes to show that time alone does not wake a component under an inactive
    // parent; only the activation below does.
    Frames(1);
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable"}));
    // No frame runs after this call, so OnDisable has to fire inside SetActive itself.
    parent.SetActive(false);
    EXPECT_EQ(j.back(), "r.OnDisable");
}

// AddComponent wakes and enables the newcomer inside the running Update, but Start, Update and
// LateUpdate all wait. Even the LateUpdate pass of the frame it was added in leaves it out, so a
// component never sees LateUpdate before its Start.
TEST_F(WorldTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Journal j;
    struct Spawner : Component {
        Journal* j;
        bool done = false;
        void Update() override {
            // The flag limits this to one spawn; without it the second frame would add another
            // Recorder and put more lines in the journal.
            if (!done) GetNode().AddComponent<Recorder>(*j, "late");
            done = true;
        }
    };
    auto& s = world.CreateNode("n").AddComponent<Spawner>();
    s.j = &j;
    Frames(1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(WorldTest, DestroyIsDeferredToEndOfFrameAndRefsGoAtOnce) {
    Journal j;
    Node& n = world.CreateNode("n");
    n.AddComponent<Recorder>(j);
    Node& child = n.CreateChild("child");
    child.AddComponent<Recorder>(j, "c");
    NodeRef ref = n.Ref();
    NodeRef childRef = child.Ref();
    Frames(1);
    j.clear();
    world.Destroy(n);
    // Destroying the parent empties the references to its whole subtree at once, although both
    // nodes still have their callbacks to come.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(j.empty());  // callbacks wait for the end of the frame
    Frames(1);
    // The parent gets both of its callbacks before the child gets its first.
    EXPECT_EQ(j, (Journal{"r.OnDisable", "r.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
    EXPECT_EQ(world.FindPath("n"), nullptr);
    EXPECT_EQ(world.ComponentCount(), 0u);
}

TEST_F(WorldTest, NodeDestroyedFromItsOwnUpdateFinishesTheFrame) {
    Journal j;
    struct SelfDestruct : Component {
        Journal* j;
        void Update() override {
            // The next line still reads the member j, so the component's memory has to outlast
            // this call and the rest of its Update.
            World::Get().Destroy(GetNode());
            j->push_back("after-destroy");  // still safe to run
        }
        void OnDestroy() override { j->push_back("gone"); }
    };
    world.CreateNode("n").AddComponent<SelfDestruct>().j = &j;
    // The second frame would show a second "after-destroy" if the destroyed component were still
    // updated.
    Frames(2);
    EXPECT_EQ(j, (Journal{"after-destroy", "gone"}));
}

TEST_F(WorldTest, DisabledComponentSkipsUpdatesButKeepsNode) {
    Journal j;
    auto& r = world.CreateNode("n").AddComponent<Recorder>(j);
    Frames(1);
    r.SetEnabled(false);
    // Clearing after the disable drops whatever the disable itself recorded, so the empty journal
    // below speaks for the frame alone.
    j.clear();
    Frames(1);
    EXPECT_TRUE(j.empty());
    // Enabling again fires OnEnable inside the call, with no second Awake.
    r.SetEnabled(true);
    EXPECT_EQ(j, (Journal{"r.OnEnable"}));
}

TEST_F(WorldTest, SceneSwitchKeepsSurvivorsAndDropsTheRest) {
    world.RegisterScene("Other", [](Scene& s) { s.CreateRoot("fresh"); });
    Journal j;
    Node& keep = world.CreateNode("keep");
    world.DontDestroyOnLoad(keep);
    world.CreateNode("drop").AddComponent<Recorder>(j);
    // The request only queues the switch: isDone stays false until a frame has run, and the old
    // scene's nodes go in that same frame.
    auto load = world.LoadSceneAsync("Other");
    EXPECT_FALSE(load->isDone);
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.ActiveScene()->Name(), "Other");
    EXPECT_NE(world.FindPath("keep"), nullptr);
    EXPECT_NE(world.FindPath("fresh"), nullptr);
    EXPECT_EQ(world.FindPath("drop"), nullptr);
    EXPECT_EQ(j.back(), "r.OnDestroy");
}

TEST_F(WorldTest, FindPathMatchesDoubleStarAndPrefersParents) {
    Node& a = world.CreateNode("View");
    Node& panel = a.CreateChild("panel");
    panel.CreateChild("btnOK");
    Node& direct = a.CreateChild("btnOK");
    EXPECT_EQ(world.FindPath("View/panel/btnOK"), panel.GetChild(0));
    EXPECT_EQ(world.FindPath("View/btnOK"), &direct);
    // Scene order is parents before children, in child order: panel's subtree comes first.
    EXPECT_EQ(world.FindPath("**/btnOK"), panel.GetChild(0));
    // The double star may stand for no node at all: panel sits directly under View and still
    // matches.
    EXPECT_EQ(world.FindPath("View/**/panel"), &panel);
    EXPECT_EQ(world.FindPath("View/missing"), nullptr);
}

// Both guards ask for scene 0 from their Awake while Main is being loaded. Main still becomes the
// active scene and keeps that place until the frame ends; only then does the switch to Test, the
// scene at index 0, take place.
TEST_F(WorldTest, LoadingASceneWhileOneIsBeingBuiltWaitsForTheFrameEnd) {
    struct Guard : Component {
        void Awake() override { World::Get().LoadScene(0); }  // e.g. "this scene needs start-up first"
    };
    world.RegisterScene("Main", [](Scene& s) {
        s.CreateRoot("guard").AddComponent<Guard>();
        s.CreateRoot("other").AddComponent<Guard>();
    });
    world.LoadScene(1);
    EXPECT_EQ(world.ActiveScene()->Name(), "Main");
    Frames(1);
    EXPECT_EQ(world.ActiveScene()->Name(), "Test");
}

TEST_F(WorldTest, ComponentAddedToADestroyedNodeNeverRunsAndGoesWithIt) {
    Journal j;
    Node& n = world.CreateNode("n");
    world.Destroy(n);
    // Adding to a destroyed node still returns a usable reference, but the component is already
    // marked destroyed, so not even Awake runs and it is freed along with the node.
    auto& late = n.AddComponent<Recorder>(j);
    EXPECT_TRUE(late.IsDestroyed());
    Frames(2);
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(world.ComponentCount(), 0u);
}

TEST_F(WorldTest, DestroysThatCascadeFarPastSixtyFourRoundsAllFinishInTheirFrame) {
    // Each link destroys the next from its OnDestroy: one round each.
    struct Link : Component {
        NodeRef next;
        int* gone = nullptr;
        void OnDestroy() override {
            ++*gone;
            if (Node* n = next.Get()) World::Get().Destroy(*n);
        }
    };
    constexpr int Length = 300;
    int gone = 0;
    NodeRef next;
    for (int i = 0; i < Length; ++i) {
        Node& n = world.CreateNode("link");
        auto& link = n.AddComponent<Link>();
        // Each link points at the one made before it, so the last one made is the head of the
        // chain. The first one made holds an empty reference, whose Get gives null and ends the
        // cascade.
        link.next = next;
        link.gone = &gone;
        next = n.Ref();
    }
    // Only the head is destroyed here; the other 299 follow from one OnDestroy to the next, all
    // within the single frame below.
    world.Destroy(*next.Get());
    Frames(1);
    EXPECT_EQ(gone, Length);
    EXPECT_EQ(world.FindPath("link"), nullptr);
    EXPECT_EQ(world.ComponentCount(), 0u);
}

TEST_F(WorldTest, EachPassRunsInCreationOrderWhicheverHooksAComponentHas) {
    struct StartOnly : Component {
        Journal* j = nullptr;
        void Start() override { j->push_back("s.Start"); }
    };
    struct LateOnly : Component {
        Journal* j = nullptr;
        void LateUpdate() override { j->push_back("l.LateUpdate"); }
    };
    struct Inherited : Recorder {  // its Update comes from the class between it and Component
        using Recorder::Recorder;
    };
    struct Counted : Component {
        int* calls = nullptr;
        void Update() override { ++*calls; }
        void LateUpdate() override { ++*calls; }
    };
    Journal j;
    world.CreateNode("a").AddComponent<Recorder>(j, "a");
    world.CreateNode("s").AddComponent<StartOnly>().j = &j;
    // A crowd that leaves, so the lists close their holes before the later components arrive.
    int crowdCalls = 0;
    std::vector<Node*> crowd;
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&world.CreateNode("crowd"));
        crowd.back()->AddComponent<Counted>().calls = &crowdCalls;
    }
    j.clear();
    Frames(1);
    // Start is not a pass of its own: each component starts when the Update pass reaches it, so
    // s.Start follows a.Update. StartOnly takes its turn there although it has no Update.
    EXPECT_EQ(j, (Journal{"a.Start", "a.Update", "s.Start", "a.LateUpdate"}));
    // 40 components with one Update and one LateUpdate each make 80 calls.
    EXPECT_EQ(crowdCalls, 80);
    for (Node* n : crowd) world.Destroy(*n);
    Frames(1);
    world.CreateNode("l").AddComponent<LateOnly>().j = &j;
    world.CreateNode("b").AddComponent<Inherited>(j, "b");
    j.clear();
    Frames(1);
    // LateOnly was created before b, so its LateUpdate comes first. Reusing places left by the
    // crowd must not move either of them ahead of a.
    EXPECT_EQ(j, (Journal{"a.Update", "b.Start", "b.Update", "a.LateUpdate", "l.LateUpdate", "b.LateUpdate"}));
    // The crowd was destroyed before its second frame began, so the count has not moved from 80.
    EXPECT_EQ(crowdCalls, 80);
    EXPECT_EQ(world.ComponentCount(), 4u);
}

TEST_F(WorldTest, AComponentThatSatOutRejoinsThePassesInItsPlace) {
    // a, b and c update in creation order; b sits out a few frames, then comes back: before a
    // frame, from the Update of a (before it in the pass: it runs in that very pass) or from
    // the Update of c (after it: it runs from that frame's LateUpdate on).
    struct Waker : Recorder {
        using Recorder::Recorder;
        std::function<void()> wake;
        void Update() override {
            Recorder::Update();
            // The exchange empties wake before calling it, so the callback runs once and the next
            // frame's journal is free of its effect.
            if (wake) std::exchange(wake, nullptr)();
        }
    };
    enum class From { BeforeTheFrame, EarlierUpdate, LaterUpdate };
    struct Case {
        const char* name;
        bool byNode;  // the node hidden, else the component disabled
        From from;
        Journal expected;
    };
    const Journal all{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"};
    const Case cases[] = {
        {"node shown again", true, From::BeforeTheFrame, all},
        {"enabled again", false, From::BeforeTheFrame, all},
        {"node shown by an earlier update", true, From::EarlierUpdate, all},
        {"enabled by a later update",
         false,
         From::LaterUpdate,
         {"a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        auto& a = world.CreateNode("a").AddComponent<Waker>(j, "a");
        Node& bNode = world.CreateNode("b");
        auto& b = bNode.AddComponent<Recorder>(j, "b");
        auto& later = world.CreateNode("c").AddComponent<Waker>(j, "c");
        Frames(1);
        // Passing true takes b out of the passes and false brings it back, through its node or
        // through the component itself, as the case says.
        const auto sitOut = [&](bool out) { c.byNode ? bNode.SetActive(!out) : b.SetEnabled(!out); };
        sitOut(true);
        Frames(3);
        // Keeps the Update and LateUpdate lines, since both contain "Update", and drops Awake,
        // OnEnable, Start and OnDisable, which differ between the cases.
        std::erase_if(j, [](const std::string& line) { return line.find("Update") == std::string::npos; });
        // Four frames have run by now, and b sat out the last three. The count compares whole
        // lines, so "b.LateUpdate" is not included.
        EXPECT_EQ(std::count(j.begin(), j.end(), "b.Update"), 1) << "only in the first frame";
        j.clear();
        switch (c.from) {
            case From::BeforeTheFrame: sitOut(false); break;
            case From::EarlierUpdate: a.wake = [&] { sitOut(false); }; break;
            // When c wakes it, b's turn in the Update pass has gone by while LateUpdate has not
            // begun, so this frame's journal holds b.LateUpdate but no b.Update.
            case From::LaterUpdate: later.wake = [&] { sitOut(false); }; break;
        }
        Frames(1);
        std::erase_if(j, [](const std::string& line) { return line.find("Update") == std::string::npos; });
        EXPECT_EQ(j, c.expected);
        j.clear();
        Frames(1);
        EXPECT_EQ(j, all) << "and every pass after";
        // The cases share one world, so the nodes must be gone before the next case creates new
        // ones under the same names.
        for (const char* name : {"a", "b", "c"}) world.Destroy(*world.FindPath(name));
        Frames(1);
    }
}

namespace {

struct Tally {
    std::vector<std::string> seen;
};

// Writes into its world's tally as it is freed, which a world freed whole does after OnDestroy
// would have run.
class TallyOnFree : public engine::Component {
public:
    ~TallyOnFree() override { engine::World::Get().Local<Tally>().seen.push_back("freed"); }
};

}  // namespace

TEST_F(WorldTest, LocalStateBelongsToOneWorldAndOutlivesItsScenes) {
    world.Local<Tally>().seen.push_back("first");
    world.CreateNode("keeper").AddComponent<TallyOnFree>();
    // Compares addresses: asking twice has to give the same object, or the entry pushed above
    // would be lost.
    EXPECT_EQ(&world.Local<Tally>(), &world.Local<Tally>());
    FreeWorld();  // the component writes into the tally while the world goes: it must still be there

    engine::World next;
    EXPECT_TRUE(next.Local<Tally>().seen.empty()) << "a new world starts with nothing of the old one's";
}

namespace {

// Notes its node's name in its world's tally as it is freed.
class NameOnFree : public engine::Component {
public:
    // Reads the node from the destructor, so a node has to outlive the components it holds.
    ~NameOnFree() override { engine::World::Get().Local<Tally>().seen.push_back(GetNode().Name()); }
};

Journal Names(const Node& parent) {
    Journal out;
    for (const Node* c : parent.Children()) out.push_back(c->Name());
    return out;
}

}  // namespace

TEST_F(WorldTest, SiblingsDestroyedTogetherLeaveTheRestInOrderAndGoInTheOrderDestroyed) {
    // A reference into the world's own tally, so it shows the names as they are added later.
    const Journal& freed = world.Local<Tally>().seen;
    Node& map = world.CreateNode("map");
    Node& other = world.CreateNode("other");
    for (int i = 0; i < 8; ++i) map.CreateChild("c" + std::to_string(i)).AddComponent<NameOnFree>();
    other.CreateChild("o0").AddComponent<NameOnFree>();
    Frames(1);
    // Destroys are mixed across two parents and out of sibling order, so the freed order can only
    // match if it follows the calls and not the tree.
    for (const char* path : {"map/c5", "other/o0", "map/c1", "map/c2", "map/c7"}) world.Destroy(*world.FindPath(path));
    Frames(1);
    EXPECT_EQ(freed, (Journal{"c5", "o0", "c1", "c2", "c7"}));
    EXPECT_EQ(Names(map), (Journal{"c0", "c3", "c4", "c6"}));
    EXPECT_EQ(map.GetChild(3)->Name(), "c6");
    // c6 started at index 6; with c1, c2 and c5 gone from before it, it must now report 3, in step
    // with its place in the child list.
    EXPECT_EQ(map.GetChild(3)->SiblingIndex(), 3);
    EXPECT_EQ(other.ChildCount(), 0);
    EXPECT_EQ(world.FindPath("map/c6"), map.GetChild(3));
}
