// Recorded input lines read back by the driver as the very events that were recorded.
#include <gtest/gtest.h>

#include <vector>

#include "core/WorldFixture.h"
#include "engine/app/Application.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ReplayOptions.h"
#include "engine/driver/SessionRecorder.h"
#include "platform/TempFolder.h"

#include <fstream>

using namespace engine;

namespace {

// Collects what the driver's queue commands produce instead of passing it on to Input, so that
// each parsed event can be compared field by field.
class RecordedLines : public WorldTest {
protected:
    RecordedLines() : app({.headless = true, .fixedDt = 0.1f}), driver(app, Hooks()) {}
    DriverHooks Hooks() {
        DriverHooks h;
        h.queue = [this](const QueuedInput& in) { queued.push_back(in); };
        return h;
    }
    Application app;
    Driver driver;
    std::vector<QueuedInput> queued;
};

// Builds a pointer event; code, down, wheel and device keep their defaults.
QueuedInput Pointer(int id, PointerAction a, Vec2 at) {
    QueuedInput in;
    in.kind = QueuedInput::Kind::Pointer;
    in.pointer = {id, a, at};
    return in;
}

// Builds the events that are not pointers. The wheel field also carries a pad axis position,
// device is the pad's number, and for a PadDevice event down means plugged in.
QueuedInput Other(QueuedInput::Kind kind, int code, bool down, float wheel = 0, int device = 0) {
    QueuedInput in;
    in.kind = kind, in.code = code, in.down = down, in.wheel = wheel, in.device = device;
    return in;
}

TEST_F(RecordedLines, ReplayAsTheEventsThatWereRecorded) {
    // Covers both directions of buttons and plugs, a key name with a space in it, and fractions
    // such as 1919.999 that come back changed if the line is written with too few digits.
    const QueuedInput events[] = {
        Pointer(MousePointerId, PointerAction::Down, {12.5f, 700.25f}),
        Pointer(3, PointerAction::Move, {1919.999f, 0.1f}),
        Pointer(0, PointerAction::Up, {5, 6}),
        Other(QueuedInput::Kind::Key, Input::KeyCode("Space"), true),
        Other(QueuedInput::Kind::Key, Input::KeyCode("Left Shift"), false),
        Other(QueuedInput::Kind::MouseButton, 1, true),
        Other(QueuedInput::Kind::Wheel, 0, false, -2.5f),
        Other(QueuedInput::Kind::PadDevice, 0, true, 0, 4),
        Other(QueuedInput::Kind::PadButton, Input::PadButtonCode("dpleft"), true, 0, 4),
        Other(QueuedInput::Kind::PadAxis, Input::PadAxisCode("righttrigger"), false, 0.75f, 4),
        Other(QueuedInput::Kind::PadDevice, 0, false, 0, 4),
    };
    for (const auto& e : events) {
        const std::string line = SessionRecorder::Line(e);
        // Stops at a refused line, since back() would then not be the event this line describes.
        ASSERT_EQ(driver.Execute(line), "ok") << line;
        const QueuedInput& back = queued.back();
        EXPECT_EQ(back.kind, e.kind) << line;
        EXPECT_EQ(back.pointer.pointerId, e.pointer.pointerId) << line;
        EXPECT_EQ(back.pointer.action, e.pointer.action) << line;
        EXPECT_EQ(back.pointer.position.x, e.pointer.position.x) << line;
        EXPECT_EQ(back.pointer.position.y, e.pointer.position.y) << line;
        EXPECT_EQ(back.code, e.code) << line;
        EXPECT_EQ(back.down, e.down) << line;
        // Floats are compared exactly, and fields the kind does not use are compared too, so
        // parsing must leave those at their defaults.
        EXPECT_EQ(back.wheel, e.wheel) << line;
        EXPECT_EQ(back.device, e.device) << line;
    }
}

TEST_F(RecordedLines, BadQueueAndFrameTimeLinesAnswerErrors) {
    // Each line breaks one rule: a missing or malformed number, a pointer id out of range, an
    // unknown name, a value beyond its limits, or a frame time of zero, 2 or nan. A line without
    // any answer would fail here as well.
    for (const char* line :
         {"queue", "queue down 1", "queue down x 2", "queue down 1 2 64", "queue down 1 2 -2",
          "queue key NoSuchKey down", "queue key Space sideways", "queue button 0 down", "queue wheel 1e9",
          "queue jump 1 2", "queue pad a down", "queue pad nosuch down 1", "queue axis leftx 2 1",
          "queue axis leftx 0.5 x", "queue pad-plug 1 maybe", "dt 0", "dt 2", "dt nan", "dt"})
        EXPECT_EQ(driver.Execute(line).value_or("").rfind("error: ", 0), 0u) << line;
    EXPECT_TRUE(queued.empty());
    EXPECT_EQ(driver.Execute("dt 0.25"), "ok");
    // Two frames of 0.25 s give 0.500, so dt replaces the fixture's 0.1 and stays in force from
    // frame to frame, and the refused lines before it moved no time.
    EXPECT_EQ(driver.Execute("frames 2"), "ok t=0.500");
}

// Options count only when the very first line starts with #! and the program's own name. A quoted
// value with a space stays one word without its quotes, and the carriage return before the newline
// does not stick to the last one.
TEST(ReplayOptions, ComeFromTheFirstLineWithQuotedWordsKept) {
    TempFolder dir;
    // The unnamed stream closes at the end of the statement, so the file is fully written before
    // it is read.
    std::ofstream(dir / "rec.txt") << "#!demo --seed 7 --clock \"2026-12-24 22:03:12\" --size 1280x720\r\nframes 1\n";
    std::ofstream(dir / "plain.txt") << "# just a comment\n#!demo --seed 1\n";
    EXPECT_EQ(ReadReplayOptions(dir / "rec.txt", "demo"),
              (std::vector<std::string>{"--seed", "7", "--clock", "2026-12-24 22:03:12", "--size", "1280x720"}));
    EXPECT_TRUE(ReadReplayOptions(dir / "rec.txt", "other").empty()) << "another program's line";
    EXPECT_TRUE(ReadReplayOptions(dir / "plain.txt", "demo").empty());
    // A missing file reads as no options, not as an error.
    EXPECT_TRUE(ReadReplayOptions(dir / "absent.txt", "demo").empty());
    // The way back: a word with a space gets the quotes that the reader takes off.
    EXPECT_EQ(QuoteOption("2026-12-24 22:03:12"), "\"2026-12-24 22:03:12\"");
}

}  // namespace
