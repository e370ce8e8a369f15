/*
 * Turns the input events and frame ends of a running session into lines of a driver script. Input
 * calls OnInput for each event it applies and the World calls OnFrameEnd at the end-of-frame
 * stage; both share a run of equally long frames, which Flush writes out once an event, a new
 * frame time or the destructor ends it. The constructor registers both callbacks with a pointer to
 * this object, and the destructor takes them down before it writes the last run.
 */
#include "engine/driver/SessionRecorder.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

SessionRecorder::SessionRecorder(const std::filesystem::path& file, const std::string& program,
                                 const std::string& replayOptions) {
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = file.string() + " cannot be written";
        return;
    }
    out << "#!" << program << " " << replayOptions << "\n"
        << "# Recorded session: replay with " << program << " --headless --drive " << file.filename().string() << "\n";
    Input::SetObserver([this](const QueuedInput& input) { OnInput(input); });
    hook = World::Get().AddHook(FrameStage::EndOfFrame, [this] { OnFrameEnd(); });
}

SessionRecorder::~SessionRecorder() {
    // A failed open registered neither callback, so there is nothing to undo, and an observer set
    // by someone else stays in place.
    if (!error.empty()) return;
    Input::SetObserver({});
    World::Get().RemoveHook(hook);
    Flush();
    out.flush();
}

std::string SessionRecorder::Line(const QueuedInput& in) {
    switch (in.kind) {
        case QueuedInput::Kind::Pointer: {
            const char* action = in.pointer.action == PointerAction::Down   ? "down"
                                 : in.pointer.action == PointerAction::Move ? "move"
                                                                            : "up";
            const std::string finger =
                in.pointer.pointerId == MousePointerId ? "" : fmt::format(" {}", in.pointer.pointerId);
            // Nine significant digits are enough to read a float back as the same value.
            return fmt::format("queue {} {:.9g} {:.9g}{}", action, in.pointer.position.x, in.pointer.position.y,
                               finger);
        }
        case QueuedInput::Kind::MouseButton: return fmt::format("queue button {} {}", in.code, in.down ? "down" : "up");
        case QueuedInput::Kind::Key: {
            std::string name = Input::KeyName(in.code);
            for (char& c : name)
                if (c == ' ') c = '_';  // never in a name SDL looks up here; keeps the line one word
            return fmt::format("queue key {} {}", name, in.down ? "down" : "up");
        }
        case QueuedInput::Kind::Wheel: return fmt::format("queue wheel {:.9g}", in.wheel);
        case QueuedInput::Kind::PadDevice:
            return fmt::format("queue pad-plug {} {}", in.device, in.down ? "on" : "off");
        case QueuedInput::Kind::PadButton:
            return fmt::format("queue pad {} {} {}", Input::PadButtonName(in.code), in.down ? "down" : "up", in.device);
        case QueuedInput::Kind::PadAxis:
            return fmt::format("queue axis {} {:.9g} {}", Input::PadAxisName(in.code), in.wheel, in.device);
    }
    return {};
}

void SessionRecorder::OnInput(const QueuedInput& input) {
    // The frames before this one go first; this frame's events wait for the next "frames".
    Flush();
    out << Line(input) << "\n";
}

void SessionRecorder::OnFrameEnd() {
    const float dt = Time::UnscaledDeltaTime();
    // A run holds frames of one length, so it is closed before the new length is stored: three
    // frames of 0.5 and one of 0.25 become dt 0.5, frames 3, dt 0.25, frames 1.
    if (frames > 0 && dt != frameDt) Flush();
    frameDt = dt;
    ++frames;
}

void SessionRecorder::Flush() {
    if (frames == 0) return;
    // writtenDt starts at -1, which no ordinary frame time equals, so the first run gets its dt
    // line.
    if (frameDt != writtenDt) {
        out << fmt::format("dt {:.9g}\n", frameDt);
        writtenDt = frameDt;
    }
    out << "frames " << frames << "\n";
    frames = 0;
}

}  // namespace engine
