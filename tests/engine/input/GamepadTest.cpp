// Pads reach the game through SDL's controller events, queued like keys: a virtual pad plugged
// into SDL stands in for a real one.
#include <gtest/gtest.h>

#include <string>

#include "core/WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/VirtualPad.h"

using namespace engine;

namespace {

// Plugs a virtual pad into SDL and steps the world so that its events arrive; each helper runs one
// frame, leaving the test at the frame in which the change is first seen.
class GamepadTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(input.EnableGamepads(true));
        logId = Log::AddListener([this](LogLevel, std::string_view line) { logs.emplace_back(line); });
    }
    void TearDown() override {
        std::string error;
        // A pad left plugged in would be counted by the next test. The frame after it lets the
        // unplugging be handled while the log listener and the world still exist.
        if (VirtualPad::Plugged()) VirtualPad::Unplug(error);
        Frames(1);
        // The listener holds this, so it must go before the fixture does.
        Log::RemoveListener(logId);
        WorldTest::TearDown();
    }
    void Plug() {
        std::string error;
        // True gives the pad a button mapping; the last test passes false to get a joystick
        // without one.
        ASSERT_TRUE(VirtualPad::Plug(true, error)) << error;
        Frames(1);
    }
    void Press(const char* button, bool down) {
        std::string error;
        ASSERT_TRUE(VirtualPad::Press(button, down, error)) << error;
        Frames(1);
    }

    InputSystem input;
    std::vector<std::string> logs;
    int logId = 0;
};

}  // namespace

// The down edge lasts the one frame in which the press arrives, while held stays true until the
// release, which in turn shows up as an edge of its own.
TEST_F(GamepadTest, APluggedPadsButtonsReadDownHeldAndUpLikeKeys) {
    EXPECT_EQ(Input::PadCount(), 0);
    Plug();
    EXPECT_EQ(Input::PadCount(), 1);
    Press("a", true);
    EXPECT_TRUE(Input::GetPadButtonDown("a"));
    EXPECT_TRUE(Input::GetPadButton("a"));
    EXPECT_FALSE(Input::GetPadButton("b"));
    Frames(1);
    EXPECT_FALSE(Input::GetPadButtonDown("a")) << "the press is one frame's edge";
    EXPECT_TRUE(Input::GetPadButton("a"));
    Press("a", false);
    EXPECT_TRUE(Input::GetPadButtonUp("a"));
    EXPECT_FALSE(Input::GetPadButton("a"));
}

TEST_F(GamepadTest, AxesReadAsFractionsOfTheirTravel) {
    Plug();
    struct Case {
        const char* axis;
        float value;
    };
    // The cases share one pad: leftx goes from -1 to 0.5 and finally back to 0, so a value that
    // sticks would fail.
    const Case cases[] = {{"leftx", -1}, {"leftx", 0.5f}, {"righty", 0.25f}, {"righttrigger", 1}, {"leftx", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        std::string error;
        ASSERT_TRUE(VirtualPad::Push(c.axis, c.value, error)) << error;
        Frames(1);
        // SDL carries axis positions as 16-bit integers, so a fraction such as 0.5 comes back
        // slightly rounded.
        EXPECT_NEAR(Input::GetPadAxis(c.axis), c.value, 0.001f);
    }
}

// The pad goes away with a button down and a stick pushed over. Without a release made up for it,
// the game would go on seeing dpleft held and leftx at -1.
TEST_F(GamepadTest, UnpluggingLetsGoOfEverythingThePadHeld) {
    Plug();
    Press("dpleft", true);
    std::string error;
    ASSERT_TRUE(VirtualPad::Push("leftx", -1, error));
    Frames(1);
    ASSERT_TRUE(VirtualPad::Unplug(error)) << error;
    Frames(1);
    EXPECT_EQ(Input::PadCount(), 0);
    EXPECT_FALSE(Input::GetPadButton("dpleft"));
    EXPECT_TRUE(Input::GetPadButtonUp("dpleft")) << "held buttons hear their release";
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), 0);
    Plug();
    EXPECT_EQ(Input::PadCount(), 1) << "plugged in again";
}

// Queues events straight into Input under made-up pad numbers, past SDL. An axis takes the value
// furthest from zero with its sign, so -0.8 beats 0.3. A button is held while either pad holds it.
TEST_F(GamepadTest, SeveralPadsActAsOne) {
    Input::QueuePadDevice(7, true);
    Input::QueuePadDevice(8, true);
    Input::QueuePadButton(7, Input::PadButtonCode("a"), true);
    Input::QueuePadButton(8, Input::PadButtonCode("a"), true);
    Input::QueuePadAxis(7, Input::PadAxisCode("leftx"), 0.3f);
    Input::QueuePadAxis(8, Input::PadAxisCode("leftx"), -0.8f);
    Frames(1);
    EXPECT_EQ(Input::PadCount(), 2);
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), -0.8f) << "the pad pushed furthest";
    Input::QueuePadButton(7, Input::PadButtonCode("a"), false);
    Frames(1);
    EXPECT_TRUE(Input::GetPadButton("a")) << "the other pad still holds it";
    EXPECT_FALSE(Input::GetPadButtonUp("a"));
    // Pad 8 was the last one holding the button, so its unplugging makes the release edge, and the
    // axis falls back to pad 7's 0.3.
    Input::QueuePadDevice(8, false);
    Frames(1);
    EXPECT_TRUE(Input::GetPadButtonUp("a"));
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), 0.3f);
}

// No plug event came for pad 3, so its button and axis leave no trace. Asking for an unknown
// button name just reads false.
TEST_F(GamepadTest, InputFromAPadNeverPluggedInIsDropped) {
    Input::QueuePadButton(3, Input::PadButtonCode("a"), true);
    Input::QueuePadAxis(3, Input::PadAxisCode("leftx"), 1);
    Frames(1);
    EXPECT_FALSE(Input::GetPadButton("a"));
    EXPECT_FLOAT_EQ(Input::GetPadAxis("leftx"), 0);
    EXPECT_FALSE(Input::GetPadButton("no such button"));
}

TEST_F(GamepadTest, AJoystickWithoutAMappingIsIgnoredWithOneLogLine) {
    std::string error;
    ASSERT_TRUE(VirtualPad::Plug(false, error)) << error;
    // Several frames, so that a message repeated every frame would be counted more than once.
    Frames(3);
    EXPECT_EQ(Input::PadCount(), 0);
    int ignored = 0;
    for (const auto& line : logs) ignored += line.find("gamepad ignored") != std::string::npos;
    EXPECT_EQ(ignored, 1);
    EXPECT_FALSE(VirtualPad::Press("a", true, error)) << "it has no buttons by name";
}
