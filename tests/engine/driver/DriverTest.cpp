/*
 * Feeds text commands to a Driver and checks the single answer line each gives, along with its
 * effect on the world. Pointer, key, screen position and text go through hooks that the fixture
 * replaces with fakes, so no window or renderer is needed. Commands that take time step the
 * application by a fixed 0.1 s per frame, which makes the reported clock a count of frames. State
 * fields are registered statically on Driver, so the tests that add them also clear them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/WorldFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/driver/Driver.h"

using namespace engine;

namespace {

// One call of the pointer hook, stamped with the frame it came in so that a test can tell how far
// apart a press and its release were.
struct Event {
    int finger;
    Vec2 at;
    PointerPhase phase;
    long long frame;
};

// A world with a driver whose presentation hooks are recorded fakes.
class DriverTest : public WorldTest {
protected:
    // Hooks() runs before events and keys are constructed, so it may capture this but must not
    // touch them. The app is declared ahead of the driver because the driver is built from it.
    DriverTest() : app({.headless = true, .fixedDt = 0.1f}), driver(app, Hooks()) {}

    DriverHooks Hooks() {
        DriverHooks h;
        h.pointer = [this](int f, Vec2 at, PointerPhase p) { events.push_back({f, at, p, Time::FrameCount()}); };
        h.key = [this](const std::string& name, bool down) {
            keys.push_back(name + (down ? " down" : " up"));
            // Returning false is how the hook reports a key it does not know; the driver turns
            // that into its "unknown key" answer.
            return name != "NoSuchKey";
        };
        h.screenCenter = [](const Node& n) -> std::optional<Vec2> {
            // The node's name picks the behaviour: "offscreen" has no screen position, while other
            // nodes land at ten times their world x and y, so (3,4) becomes (30,40).
            if (n.Name() == "offscreen") return std::nullopt;
            return Vec2{n.Position().x * 10, n.Position().y * 10};
        };
        h.text = [](const Node& n) -> std::optional<std::string> {
            if (n.Name() == "label") return "金币 12";
            if (n.Name() == "lines") return "第一行\n第二行\r";
            return std::nullopt;
        };
        return h;
    }
    std::string Run(const std::string& line) { return driver.Execute(line).value_or("<none>"); }

    Application app;
    Driver driver;
    std::vector<Event> events;
    std::vector<std::string> keys;
};

}  // namespace

TEST_F(DriverTest, EveryCommandAnswersOneLine) {
    world.CreateNode("label").SetLocalPosition({3, 4, 0});
    world.CreateNode("lines");
    struct Case {
        const char* line;
        const char* answer;
    };
    // The cases share one driver and run in order, so the clock carries over: 3 frames reach
    // 0.300, then 0.5 s more reach 0.800. Line breaks inside a node's text must come back escaped,
    // or the answer would spread over several lines.
    const Case cases[] = {
        {"frames 3", "ok t=0.300"},
        {"wait 0.5", "ok t=0.800"},
        {"text label", "ok 金币 12"},
        {"text lines", R"(ok 第一行\n第二行\r)"},
        {"node label", R"(ok {"active":true,"screen":[30.0,40.0],"world":[3.0,4.0],"scale":[1.0,1.0]})"},
        {"text missing", "error: no node at missing"},
        {"wait", "error: wait needs one number of seconds from 0 to 86400"},
        {"wait -1", "error: wait needs one number of seconds from 0 to 86400"},
        {"wait 1e308", "error: wait needs one number of seconds from 0 to 86400"},
        {"frames x", "error: frames needs one whole number from 0 to 20736000"},
        {"frames 1e300", "error: frames needs one whole number from 0 to 20736000"},
        {"frames 1.5", "error: frames needs one whole number from 0 to 20736000"},
        {"until label timeout 1e308", "error: timeout must be seconds from 0 to 86400"},
        {"jump 3", "error: unknown command jump"},
        {"key NoSuchKey down", "error: unknown key NoSuchKey"},
        {"key Space sideways", "error: usage: key NAME down|up"},
        {"down 1", "error: usage: down X Y"},
        {"screenshot out.png", "error: no renderer in this build"},
        {"  # a comment", "<none>"},
        {"", "<none>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.line), c.answer) << c.line;
}

// The click lasts two frames of 0.1 s, hence t=0.200. With press and release in separate frames,
// the game has a whole frame in which the button is held.
TEST_F(DriverTest, ClickPressesThisFrameAndReleasesOnTheNext) {
    world.CreateNode("btnOK").SetLocalPosition({5, 6, 0});
    EXPECT_EQ(Run("click btnOK"), "ok t=0.200");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[1].phase, PointerPhase::Up);
    EXPECT_EQ(events[1].frame, events[0].frame + 1);
    EXPECT_EQ(events[0].at, (Vec2{50, 60}));

    world.CreateNode("offscreen");
    EXPECT_EQ(Run("click offscreen"), "error: offscreen has no place on screen");
    world.CreateNode("hidden").SetActive(false);
    EXPECT_EQ(Run("click hidden"), "error: hidden is not active");
}

TEST_F(DriverTest, UntilWaitsForActivationOrTimesOut) {
    Node& later = world.CreateNode("later");
    later.SetActive(false);
    // Sits on a node of its own and switches the target on in its fifth Update, at t=0.500.
    struct Activator : Component {
        Node* target = nullptr;
        int frames = 0;
        void Update() override {
            if (++frames == 5) target->SetActive(true);
        }
    };
    world.CreateNode("a").AddComponent<Activator>().target = &later;
    EXPECT_EQ(Run("until later timeout 0.2"), "error: timeout waiting for later");
    // Continues from where the timed-out wait stopped: the frames already spent count towards the
    // fifth Update, so the clock reads 0.500 and not 0.700.
    EXPECT_EQ(Run("until later"), "ok t=0.500");
    EXPECT_EQ(Run("until nowhere timeout x"), "error: timeout must be seconds from 0 to 86400");
}

// The words to wait for may contain spaces and need match only part of a line. The third Update
// writes the line, hence t=0.300, and it is seen although the log is quiet.
TEST_F(DriverTest, UntilLogSeesLinesWrittenWhileRunning) {
    struct Talker : Component {
        int frames = 0;
        void Update() override {
            if (++frames == 3) Log::Info("cast started at depth 0");
        }
    };
    Log::SetQuiet(true);
    world.CreateNode("t").AddComponent<Talker>();
    EXPECT_EQ(Run("until-log cast started timeout 1"), "ok t=0.300");
    EXPECT_EQ(Run("until-log never said timeout 0.5"), "error: timeout waiting for log \"never said\"");
    // Quiet is a static setting of Log, so it is put back for the tests that follow.
    Log::SetQuiet(false);
}

TEST_F(DriverTest, StateCarriesSceneClockAndRegisteredFields) {
    Driver::AddStateField("money", [] { return Json(42); });
    const auto answer = Run("state");
    ASSERT_EQ(answer.rfind("ok ", 0), 0u);
    // Skips the three characters of "ok " to leave the bare JSON.
    const auto j = Json::parse(answer.substr(3));
    EXPECT_EQ(j["scene"], "Test");
    EXPECT_EQ(j["money"], 42);
    Driver::ClearStateFields();
}

TEST_F(DriverTest, StateWithNamesAnswersOnlyThoseFields) {
    int heavyCalls = 0;
    Driver::AddStateField("money", [] { return Json(42); });
    // Counts its own calls, so the test can tell a field that was never built from one that was
    // built and then left out. The scene is answered even when it is not asked for.
    Driver::AddStateField("views", [&heavyCalls] { return Json(++heavyCalls); });
    const auto j = Json::parse(Run("state money").substr(3));
    EXPECT_EQ(j["money"], 42);
    EXPECT_FALSE(j.contains("views"));
    EXPECT_EQ(heavyCalls, 0) << "a field not asked for is not built";
    EXPECT_EQ(j["scene"], "Test");
    EXPECT_EQ(Run("state money nosuch"), "error: no state field nosuch");
    // The "views" callback refers to a local of this test, so it must be gone before the test
    // returns.
    Driver::ClearStateFields();
}

// Calls the driver's own Run over whole streams, not the fixture's helper. A bad line gets its
// error and reading goes on; after quit the last "frames 1" is neither run nor answered.
TEST_F(DriverTest, RunStopsAtQuitAndSkipsBadLines) {
    std::istringstream in("frames 1\nnonsense\nquit\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0);
    EXPECT_EQ(out.str(), "ok t=0.100\nerror: unknown command nonsense\nok\n");
}

// The refused line is read through to its newline, so its tail is not taken for further commands
// and "frames 1" runs as the first frame. The line of spaces shows that length is checked before a
// blank line is ignored.
TEST_F(DriverTest, ALineOverTheCapIsRefusedAndTheNextStillRuns) {
    std::istringstream in("click " + std::string(1 << 20, 'a') + "\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 0);
    EXPECT_EQ(out.str(), "error: line longer than 65536 bytes\nok t=0.100\n");
    EXPECT_EQ(Run(std::string(Driver::MaxLine + 1, ' ')), "error: line longer than 65536 bytes");
}

// The bytes ff and fe cannot occur in UTF-8; each becomes one U+FFFD, and the answer still parses
// as JSON.
TEST_F(DriverTest, StateShowsTextThatIsNotUtf8WithReplacementCharacters) {
    Driver::AddStateField("label", [] { return Json(std::string("ok\xff\xfe")); });
    const auto answer = Run("state");
    // Cleared ahead of the ASSERT, which returns from the test at once when it fails.
    Driver::ClearStateFields();
    ASSERT_EQ(answer.rfind("ok ", 0), 0u) << answer;
    EXPECT_EQ(Json::parse(answer.substr(3))["label"], "ok\uFFFD\uFFFD");
}

// Quit comes during the first of five frames: the command ends early but still answers t=0.100,
// the second line is not run, and the quit code 1 becomes the result of Run.
TEST_F(DriverTest, RunAnswersWithTheCodeTheGameQuitWith) {
    struct Quitter : Component {
        Application* app = nullptr;
        void Update() override { app->Quit(1); }
    };
    world.CreateNode("q").AddComponent<Quitter>().app = &app;
    std::istringstream in("frames 5\nframes 1\n");
    std::ostringstream out;
    EXPECT_EQ(driver.Run(in, out), 1);
    EXPECT_EQ(out.str(), "ok t=0.100\n");
}
