/*
 * Checks what the game reads from Input after mouse, touch and key events have been queued or have
 * come from SDL. Queued events change nothing until the next stepped frame takes them in; that
 * frame sets the held state, the down and up edges, the touches and the pointer event list. Edges
 * and event lists last one frame, held state until the release. The last test plays the same
 * script through SDL's event queue and through the Queue calls and expects equal snapshots.
 */
#include <SDL.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// The InputSystem is built after the world in the base class and destroyed before it, so the world
// is there for its whole life.
class InputTest : public WorldTest {
protected:
    InputSystem input;

    void Frame() { Frames(1); }
};

// A compact picture of everything the game can read, for comparing two input paths.
std::string Snapshot() {
    // Touches and pointer events are written in the order Input lists them, so two paths that
    // deliver the same events in a different order also compare as different.
    std::string s = fmt::format("mouse {} {} {} @{},{} wheel {} |", Input::GetMouseButton(0),
                                Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0), Input::MousePosition().x,
                                Input::MousePosition().y, Input::MouseWheel());
    for (auto& t : Input::Touches())
        s += fmt::format(" touch {} {} @{},{}", t.fingerId, static_cast<int>(t.phase), t.position.x, t.position.y);
    for (auto& e : Input::PointerEvents())
        s += fmt::format(" ev {} {} @{},{}", e.pointerId, static_cast<int>(e.action), e.position.x, e.position.y);
    s += fmt::format(" | space {} {} {}", Input::GetKey("Space"), Input::GetKeyDown("Space"), Input::GetKeyUp("Space"));
    return s;
}

}  // namespace

TEST_F(InputTest, MouseClickReadsDownHeldThenUpOnSuccessiveFrames) {
    Input::QueuePointer(PointerAction::Down, MousePointerId, {100, 50});
    EXPECT_FALSE(Input::GetMouseButton(0)) << "queued input waits for the next Input phase";
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{100, 50}));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The release carries its own position, and the mouse moves there in the same frame.
    Input::QueuePointer(PointerAction::Up, MousePointerId, {120, 60});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{120, 60}));
}

// Finger 0 went down first, so it drives the mouse; finger 1 moves and lifts without touching
// mouse button or position.
TEST_F(InputTest, TouchesKeepTheirFingerIdsAndTheFirstActsAsTheMouse) {
    Input::QueuePointer(PointerAction::Down, 0, {10, 10});
    Input::QueuePointer(PointerAction::Down, 1, {500, 300});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 10}));

    Input::QueuePointer(PointerAction::Move, 1, {520, 310});
    // Move and release reach the same frame: the touch reads as Ended, yet its delta still covers
    // the whole way from (500,300) to (520,310), that is (20,10).
    Input::QueuePointer(PointerAction::Up, 1, {520, 310});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vec2{20, 10}));
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger does not drive the mouse";
    EXPECT_EQ(Input::MousePosition(), (Vec2{10, 10}));

    Frame();
    EXPECT_EQ(Input::TouchCount(), 1) << "an ended touch is listed for one frame only";
    Input::QueuePointer(PointerAction::Up, 0, {15, 12});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), (Vec2{15, 12}));
}

// Five events go in and three come out. A release without a press and a second press of a held
// pointer are dropped; the rest keep their order within the frame.
TEST_F(InputTest, PointerEventsKeepTheirOrderAndDropImpossibleOnes) {
    Input::QueuePointer(PointerAction::Up, 3, {1, 1});  // never went down
    Input::QueuePointer(PointerAction::Down, 3, {1, 1});
    Input::QueuePointer(PointerAction::Down, 3, {2, 2});  // already down
    Input::QueuePointer(PointerAction::Move, 3, {4, 4});
    Input::QueuePointer(PointerAction::Up, 3, {5, 5});
    Frame();
    const auto& ev = Input::PointerEvents();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].action, PointerAction::Down);
    EXPECT_EQ(ev[1].action, PointerAction::Move);
    EXPECT_EQ(ev[2].action, PointerAction::Up);
    EXPECT_EQ(ev[2].position, (Vec2{5, 5}));
    Frame();
    EXPECT_TRUE(Input::PointerEvents().empty());
}

// QueueKey reports an unknown name by returning false, while reading one simply gives false.
TEST_F(InputTest, KeysAreReadBySdlNameInAnyCase) {
    EXPECT_TRUE(Input::QueueKey("space", true));
    EXPECT_FALSE(Input::QueueKey("NoSuchKey", true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("SPACE"));
    EXPECT_FALSE(Input::GetKey("NoSuchKey"));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown("Space"));
    EXPECT_TRUE(Input::GetKey("Space"));
    Input::QueueKey("Space", false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp("Space"));
    EXPECT_FALSE(Input::GetKey("Space"));
}

TEST_F(InputTest, InputQueuedDuringAFrameWaitsForTheNextOne) {
    struct PressInUpdate : Component {
        bool sawDownSameFrame = false;
        void Update() override {
            Input::QueuePointer(PointerAction::Down, MousePointerId, {1, 1});
            // Reads right after queuing, in the same Update, to show that input stays the same
            // throughout a frame.
            sawDownSameFrame = Input::GetMouseButton(0);
        }
    };
    auto& c = world.CreateNode("p").AddComponent<PressInUpdate>();
    Frame();
    EXPECT_FALSE(c.sawDownSameFrame);
    // Stops the component from queuing another press, so the edge seen next comes from the one
    // queued in the first frame.
    c.SetEnabled(false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

// The window's events and the driver's injected ones must read the same to the game.
TEST_F(InputTest, InjectedInputEqualsInputFromTheWindow) {
    // SDL needs its video part running before it can make a window; SDL_QuitSubSystem below is the
    // matching call.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 800, 400, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    Frame();  // let the window's own start-up events go by

    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto mouse = [&](Uint32 type, int x, int y) {
        // Zeroed first, so that fields the test does not set have fixed values.
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        push(e);
    };
    // SDL gives finger positions as fractions of the window, so in this one of 800 by 400 the
    // point (0.25, 0.5) is pixel (200,200).
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        push(e);
    };
    auto key = [&](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_SPACE;
        push(e);
    };

    std::vector<std::string> real, injected;
    // SDL's finger ids can be any number; 7001 and 9002 must reach the game as 0 and 1, in the
    // order they touched. Finger 9002 must stay 1 after 7001 has lifted.
    finger(SDL_FINGERDOWN, 7001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 9002, 0.5f, 0.25f);
    key(SDL_KEYDOWN);
    Frame();
    real.push_back(Snapshot());
    finger(SDL_FINGERMOTION, 9002, 0.75f, 0.25f);
    finger(SDL_FINGERUP, 7001, 0.25f, 0.5f);
    mouse(SDL_MOUSEBUTTONDOWN, 30, 40);
    Frame();
    real.push_back(Snapshot());
    finger(SDL_FINGERUP, 9002, 0.75f, 0.25f);
    mouse(SDL_MOUSEBUTTONUP, 35, 45);
    key(SDL_KEYUP);
    Frame();
    real.push_back(Snapshot());

    // The same script again, with pixels and small ids in place of fractions and SDL ids. The
    // first run ended with everything released, and finger 0 sets the mouse position at once, so
    // the (35,45) left behind does not show in the first snapshot.
    Input::QueuePointer(PointerAction::Down, 0, {200, 200});
    Input::QueuePointer(PointerAction::Down, 1, {400, 100});
    Input::QueueKey("Space", true);
    Frame();
    injected.push_back(Snapshot());
    // The order within the frame has to match the first run, because the snapshot lists pointer
    // events in order.
    Input::QueuePointer(PointerAction::Move, 1, {600, 100});
    Input::QueuePointer(PointerAction::Up, 0, {200, 200});
    Input::QueuePointer(PointerAction::Down, MousePointerId, {30, 40});
    Frame();
    injected.push_back(Snapshot());
    Input::QueuePointer(PointerAction::Up, 1, {600, 100});
    Input::QueuePointer(PointerAction::Up, MousePointerId, {35, 45});
    Input::QueueKey("Space", false);
    Frame();
    injected.push_back(Snapshot());

    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(real, injected);
}
