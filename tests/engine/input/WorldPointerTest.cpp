/*
 * Follows a pointer press from the screen to the object under it. WorldPointer turns the pixel
 * into a world point, asks the picker which node is there, and sends that node's components
 * OnMouseDown, then OnMouseDrag in later held frames, then OnMouseUp. The converter, picker and
 * widget test are static hooks: the tests put in simple functions, and TearDown takes them out
 * again. The order of the calls is read from a shared journal.
 */
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WorldPointer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

// Writes each mouse call into the fixture's journal, which it holds by reference.
struct MouseRecorder : Component {
    explicit MouseRecorder(Journal& j) : journal(j) {}
    void OnMouseDown() override { journal.push_back("down"); }
    void OnMouseDrag() override { journal.push_back("drag"); }
    void OnMouseUp() override { journal.push_back("up"); }
    Journal& journal;
};

// The world is one unit per pixel; the target covers world x in [0, 100].
class WorldPointerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        target = &world.CreateNode("target");
        target->AddComponent<MouseRecorder>(journal);
        WorldPointer::SetScreenToWorld([](Vec2 px) { return std::optional<Vec2>(px); });
        // Looks at x alone and includes both ends; a null result means nothing was hit.
        WorldPointer::SetPicker([this](Vec2 p) { return p.x >= 0 && p.x <= 100 ? target : nullptr; });
    }
    // The hooks are static and the picker captures this, so they must not outlive the fixture.
    void TearDown() override {
        WorldPointer::SetPicker(nullptr);
        WorldPointer::SetScreenToWorld(nullptr);
        WorldPointer::SetWidgetTest(nullptr);
    }
    InputSystem input;
    Node* target = nullptr;
    Journal journal;
};

}  // namespace

// The object pressed keeps the pointer until release: at x=500 the picker would find nothing, yet
// the drags and the release still arrive. Neither the frame of the press nor that of the release
// adds a drag.
TEST_F(WorldPointerTest, PressDragsEveryHeldFrameAndReleasesWhereverItLifts) {
    Input::QueuePointer(PointerAction::Down, MousePointerId, {50, 5});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"down"}));
    Input::QueuePointer(PointerAction::Move, MousePointerId, {500, 5});
    Frames(2);
    Input::QueuePointer(PointerAction::Up, MousePointerId, {500, 5});
    Frames(2);
    EXPECT_EQ(journal, (Journal{"down", "drag", "drag", "up"}));
}

TEST_F(WorldPointerTest, PressesThatMissOrLandOnAWidgetReachNoObject) {
    struct Case {
        const char* what;
        Vec2 at;
        bool widgetThere;
    };
    for (const Case& c : {Case{"miss", {300, 5}, false}, Case{"widget above", {50, 5}, true}}) {
        journal.clear();
        // The second case presses at x=50, inside the target, so the widget test alone must keep
        // the press from it.
        WorldPointer::SetWidgetTest([&c](Vec2) { return c.widgetThere; });
        Input::QueuePointer(PointerAction::Down, MousePointerId, c.at);
        Frames(2);
        // Ends the press, so the next case starts with the pointer up; the object must not hear
        // this release either.
        Input::QueuePointer(PointerAction::Up, MousePointerId, c.at);
        Frames(1);
        EXPECT_TRUE(journal.empty()) << c.what;
    }
}

// Both fingers press the same object and it hears a down for each. Lifting finger 1 does not end
// the press of finger 0.
TEST_F(WorldPointerTest, EachFingerPressesOnItsOwn) {
    Input::QueuePointer(PointerAction::Down, 0, {10, 5});
    Input::QueuePointer(PointerAction::Down, 1, {20, 5});
    Frames(1);
    Input::QueuePointer(PointerAction::Up, 1, {20, 5});
    Frames(1);
    // Releases of the frame come first, then the drag of the finger still down.
    EXPECT_EQ(journal, (Journal{"down", "down", "up", "drag"}));
}

TEST_F(WorldPointerTest, ADestroyedObjectGetsNoRelease) {
    Input::QueuePointer(PointerAction::Down, MousePointerId, {50, 5});
    Frames(1);
    // Destroyed while pressed: the release finds the object gone and must be dropped, not sent to
    // a node that no longer exists.
    world.Destroy(*target);
    Input::QueuePointer(PointerAction::Up, MousePointerId, {50, 5});
    Frames(1);
    EXPECT_EQ(journal, (Journal{"down"}));
}

TEST_F(WorldPointerTest, WithoutAConverterTheMainCameraMapsThePointer) {
    WorldPointer::SetScreenToWorld(nullptr);
    Screen::SetSize(1280, 720);
    // Starts at a value that fails the checks, so a picker that is never called is noticed.
    Vec2 seen{-1, -1};
    WorldPointer::SetPicker([&seen, this](Vec2 p) {
        seen = p;
        return target;
    });
    Node& other = world.CreateNode("other");
    // A second camera without the MainCamera tag, centred on x=100; mapping through it would miss
    // the expected point.
    other.AddComponent<Camera>().SetDepth(-1);
    other.SetPosition({100, 0, 0});
    Node& main = world.CreateNode("main");
    main.SetTag("MainCamera");
    main.AddComponent<Camera>().SetOrthographicSize(5);  // 720 pixels high: 72 per unit
    main.SetPosition({10, 20, 0});
    // Screen centre (640,360) is the camera's (10,20). 72 pixels to the right are one unit, giving
    // x 11; 144 pixels fewer in y are two units up, as screen y grows downwards, giving y 22.
    Input::QueuePointer(PointerAction::Down, MousePointerId, {640 + 72, 360 - 144});
    Frames(1);
    EXPECT_NEAR(seen.x, 11, 1e-3f);
    EXPECT_NEAR(seen.y, 22, 1e-3f);
}
