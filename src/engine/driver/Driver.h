#pragma once
// Headless automation: reads one command per line, runs the game frame by frame and answers
// each command with exactly one line, "ok …" or "error: …". Logs stay on stderr.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Json.h"

namespace engine {

class Application;
class Node;

enum class PointerPhase { Down, Move, Up };

/// What the driver needs from the presentation modules; main wires them. A missing hook makes
/// its commands answer an error instead of crashing.
struct DriverHooks {
    /// Queue a pointer event at window pixels (origin top-left, y down) for the next frame.
    std::function<void(int finger, Vec2 pixels, PointerPhase phase)> pointer;
    /// Queue a key event by SDL key name; false when the name is unknown.
    std::function<bool(const std::string& name, bool down)> key;
    /// Screen centre of a widget or of a world object, in window pixels.
    std::function<std::optional<Vec2>(const Node&)> screenCenter;
    /// Current text of a label on the node.
    std::function<std::optional<std::string>(const Node&)> text;
    /// Queue any input event for the next frame without running one (`queue …`, replays).
    std::function<void(const QueuedInput& input)> queue;
    /// The virtual gamepad (`pad …`): "plug" [unmapped], "unplug", NAME down|up, NAME VALUE;
    /// false with `error` set when it cannot.
    std::function<bool(const std::vector<std::string>& args, std::string& error)> pad;
    /// Draws the current frame and writes it as PNG.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
};

class Driver {
public:
    /// Longest command line; a longer one is answered with an error and skipped.
    static constexpr std::size_t MaxLine = 64 * 1024;

    Driver(Application& app, DriverHooks hooks);

    /// The game adds its own fields to the `state` answer (name → JSON value).
    static void AddStateField(const std::string& name, std::function<Json()> field);
    static void ClearStateFields();

    /// Runs commands until `quit`, the end of input or the game quitting on its own; returns
    /// the exit code the game quit with (0 at the end of input).
    int Run(std::istream& in, std::ostream& out);
    /// Executes one line; the answer, or nullopt for blank lines and comments.
    std::optional<std::string> Execute(const std::string& line);
    /// What `state NAME…` answers (scene, clock and the game's fields: all of them, or only those
    /// named), as JSON rather than text, for a caller in this process; null with the first name
    /// the game lacks in `missing` when one does.
    Json StateOf(const std::vector<std::string>& only, std::string& missing) const;
    bool Finished() const { return finished; }

private:
    std::string Frames(long long count);
    std::string Until(const std::vector<std::string>& args);
    std::string UntilLog(const std::string& rest);
    std::string Pointer(const std::vector<std::string>& args, const std::string& command);
    std::string Queue(const std::vector<std::string>& args);
    std::string QueuePad(const std::vector<std::string>& args, QueuedInput& input) const;
    std::string Pad(const std::vector<std::string>& args);
    std::string FrameTime(const std::vector<std::string>& args);
    std::string OnNode(const std::vector<std::string>& args, const std::string& command);
    std::string Clock() const;
    long long FramesFor(double seconds) const;

    Application& app;
    DriverHooks hooks;
    bool finished = false;
};

}  // namespace engine
