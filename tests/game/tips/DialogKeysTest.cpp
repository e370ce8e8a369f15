// The dialog answers keys and the pad through its own buttons: confirm presses OK, close presses
// cancel, and a dialog without a cancel button ignores close.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/WorldFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "platform/LogCapture.h"
#include "ui/Popups.h"
#include "ui/Tips.h"

namespace {

class DialogKeysTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        BuildTips();
        tips = Tips::single();
        // The pad is reported as connected before its buttons are used, and the frame lets that
        // queued event be handled before a test starts.
        engine::Input::QueuePadDevice(Pad, true);
        Frames(1);
    }
    static constexpr int Pad = 1;

    engine::InputSystem input;
    LogCapture log;  // pictures are missing in this folder-less world
    Tips* tips = nullptr;
};

}  // namespace

TEST_F(DialogKeysTest, ConfirmPressesOkAndClosePressesCancel) {
    struct Case {
        const char* name;
        std::function<void(bool)> press;
        // How many times each callback has to run for one press; the 0 also catches an input that
        // reaches the other button.
        int okRuns, noRuns;
    };
    const Case cases[] = {
        {"Space", [](bool down) { engine::Input::QueueKey("Space", down); }, 1, 0},
        {"Return", [](bool down) { engine::Input::QueueKey("Return", down); }, 1, 0},
        {"pad A", [](bool down) { engine::Input::QueuePadButton(Pad, engine::Input::PadButtonCode("a"), down); }, 1, 0},
        {"Escape", [](bool down) { engine::Input::QueueKey("Escape", down); }, 0, 1},
        {"pad B", [](bool down) { engine::Input::QueuePadButton(Pad, engine::Input::PadButtonCode("b"), down); }, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int ok = 0, no = 0;
        tips->ShowDialog(
            "网络错误", [&] { ++ok; }, [&] { ++no; }, "提示", "重试", "取消");
        // Press and release are queued in separate frames, so the next case starts with the key up
        // and its own press is a new one.
        c.press(true);
        Frames(1);
        c.press(false);
        Frames(1);
        EXPECT_EQ(ok, c.okRuns);
        EXPECT_EQ(no, c.noRuns);
        EXPECT_FALSE(tips->DialogOpen());
    }
}

TEST_F(DialogKeysTest, AOneButtonDialogIgnoresClose) {
    int ok = 0;
    // A null cancel action, an empty caption and a final false make this the one-button form.
    tips->ShowDialog(
        "重新连接？", [&] { ++ok; }, nullptr, "提示", "重试", "", false);
    engine::Input::QueueKey("Escape", true);
    // Escape stays down for two frames; the dialog has to remain open, and the press must not
    // count as OK either.
    Frames(2);
    EXPECT_TRUE(tips->DialogOpen());
    EXPECT_EQ(ok, 0);
}
