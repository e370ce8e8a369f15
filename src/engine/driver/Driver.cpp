/*
 * Drives the game from a text script: a line goes in, a command runs, and one line comes out that
 * starts with "ok" or "error: ". Run reads the lines and Execute picks the handler by the first
 * word. Handlers reach the game through the application, the current World and the hooks, and an
 * absent hook gives an error answer where a command needs it. Game time moves on only when a
 * handler runs frames, so waits and timeouts are counted in frames, not by a wall clock. The table
 * of state fields is shared by the whole process, not kept per driver.
 */
#include "engine/driver/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <map>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Game seconds that until and until-log allow when no timeout is given; at 1/60 second per frame
// that is 600 frames.
constexpr double DefaultTimeout = 10.0;
// Longest run one command may ask for: a day of game time, or that many frames at 240 per
// second. Anything more is a typo or an attack on the script runner, never a test.
constexpr double MaxSeconds = 86400.0;
constexpr double MaxFrames = MaxSeconds * 240.0;

// The table is built on first use, so a field can be added during static initialisation of another
// file without depending on the order. The map keeps names sorted and unique.
std::map<std::string, std::function<Json()>>& StateFields() {
    static std::map<std::string, std::function<Json()>> fields;
    return fields;
}

// Words between blanks, as a stream reads them (space, tab, and the line and page breaks).
std::vector<std::string> Split(std::string_view line) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    std::vector<std::string> out;
    // A run of blanks counts as one gap, so no empty word comes out: "  wait  2 " gives "wait" and
    // "2". A line of blanks alone gives an empty list.
    for (std::size_t at = line.find_first_not_of(blanks); at != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(blanks, at);
        out.emplace_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        at = end == std::string_view::npos ? end : line.find_first_not_of(blanks, end);
    }
    return out;
}

// The whole text must be one finite number: "2s", an empty text, "inf", and a value too large for
// a double all give nullopt. No leading blank or "+" is accepted, but an exponent is, so "1e3" is
// 1000.
std::optional<double> Number(const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string Error(const std::string& what) { return "error: " + what; }

// Every answer is one line: a label's line breaks are written as \n and \r.
std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The bounds also cap the frame count that FramesFor derives from the result, so a wait or a
// timeout cannot ask for an unbounded run.
std::optional<double> Seconds(const std::string& text) {
    auto value = Number(text);
    if (!value || *value < 0 || *value > MaxSeconds) return std::nullopt;
    return value;
}

// Built from the limit that Seconds checks, so the error texts follow when MaxSeconds changes.
const std::string SecondsRange = fmt::format("seconds from 0 to {}", MaxSeconds);

// Splits "… timeout S" off the end of a command's arguments.
std::optional<double> TakeTimeout(std::string& rest, std::string& error) {
    // The last " timeout " counts, so the text before it may hold that word too. " Level up
    // timeout 5" gives 5 and leaves " Level up" in `rest`. Whatever follows must be exactly a
    // number, otherwise `error` is set and `rest` stays whole.
    const auto pos = rest.rfind(" timeout ");
    if (pos == std::string::npos) return DefaultTimeout;
    // 9 is the length of " timeout " with both its spaces.
    auto value = Seconds(rest.substr(pos + 9));
    if (!value) {
        error = "timeout must be " + SecondsRange;
        return std::nullopt;
    }
    rest = rest.substr(0, pos);
    return value;
}

}  // namespace

Driver::Driver(Application& app_, DriverHooks hooks_) : app(app_), hooks(std::move(hooks_)) {}

void Driver::AddStateField(const std::string& name, std::function<Json()> field) {
    // Adding a name again replaces the earlier function. The function is called later, at each
    // state command that includes it, so what it captures must live until then or until
    // ClearStateFields.
    StateFields()[name] = std::move(field);
}

void Driver::ClearStateFields() { StateFields().clear(); }

namespace {

// Reads one line of at most `cap` bytes; a longer one is read to its end and dropped, and
// `tooLong` set. False at the end of input.
bool ReadLine(std::istream& in, std::string& line, std::size_t cap, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a line break still counts as a line; the call after it finds
            // nothing and returns false.
            return any;
        }
        any = true;
        if (c == '\n') return true;
        // Bytes past the cap are still taken from the stream, so the next call starts at a real
        // line start and not in the middle of the long line.
        if (line.size() < cap) {
            line.push_back(static_cast<char>(c));
        } else {
            tooLong = true;
        }
    }
}

}  // namespace

int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    // The quit checks come before the read, so no further line is consumed once the game wants to
    // end.
    while (!finished && !app.QuitRequested() && ReadLine(in, line, MaxLine, tooLong)) {
        if (tooLong) {
            out << Error(fmt::format("line longer than {} bytes", MaxLine)) << std::endl;
        } else if (auto answer = Execute(line)) {
            // endl flushes, so a program that talks to the driver through a pipe gets each answer
            // before it has to send the next command. Blank and comment lines get no answer at
            // all.
            out << *answer << std::endl;
        }
    }
    return app.ExitCode();
}

std::string Driver::Clock() const {
    // As printf's "%.3f" writes it (a stream with fixed precision 3 does the same), without
    // making a stream for every command.
    char text[400];  // the longest double in fixed notation, with room to spare
    const auto written = std::to_chars(text, text + sizeof text, Time::UnscaledTime(), std::chars_format::fixed, 3);
    return std::string(text, written.ptr);
}

long long Driver::FramesFor(double seconds) const {
    // Rounds to the nearest whole frame: with fixedDt at 1/60, 0.5 seconds is 30 frames, and a
    // time under half a frame is none.
    return static_cast<long long>(std::llround(seconds / app.Settings().fixedDt));
}

std::string Driver::Frames(long long count) {
    // A quit request ends the run early; the answer then carries the clock reached so far. A count
    // of 0 runs nothing and just reports the clock.
    for (long long i = 0; i < count && !app.QuitRequested(); ++i) app.RunFrame();
    return "ok t=" + Clock();
}

std::optional<std::string> Driver::Execute(const std::string& raw) {
    // Run's reader keeps to this limit already; the check covers callers that hand over a line
    // directly.
    if (raw.size() > MaxLine) return Error(fmt::format("line longer than {} bytes", MaxLine));
    std::string_view line = raw;
    // The comment is cut before the words are split, so no argument can contain "#", not even a
    // path or a log text.
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // Split would drop the "\r" of a Windows line end anyway, but until-log takes the rest of the
    // line as it stands and would search for it.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto args = Split(line);
    if (args.empty()) return std::nullopt;
    const std::string& cmd = args[0];

    if (cmd == "wait") {
        auto seconds = args.size() == 2 ? Seconds(args[1]) : std::nullopt;
        if (!seconds) return Error("wait needs one number of " + SecondsRange);
        return Frames(FramesFor(*seconds));
    }
    if (cmd == "frames") {
        auto n = args.size() == 2 ? Number(args[1]) : std::nullopt;
        // The range is checked before the cast to long long, so the cast is exact.
        if (!n || *n < 0 || *n > MaxFrames || *n != std::floor(*n))
            return Error(fmt::format("frames needs one whole number from 0 to {}", MaxFrames));
        return Frames(static_cast<long long>(*n));
    }
    if (cmd == "queue") return Queue(args);
    if (cmd == "dt") return FrameTime(args);
    if (cmd == "until") return Until(args);
    // Passes the uncut rest instead of the words, since splitting would lose the number of spaces
    // inside the text. Only blanks can precede the command, so the first match of `cmd` is the
    // command itself.
    if (cmd == "until-log") return UntilLog(std::string(line.substr(line.find(cmd) + cmd.size())));
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") return Pointer(args, cmd);
    if (cmd == "click" || cmd == "hold" || cmd == "release" || cmd == "text" || cmd == "node") return OnNode(args, cmd);
    if (cmd == "key") {
        if (args.size() != 3 || (args[2] != "down" && args[2] != "up")) return Error("usage: key NAME down|up");
        if (!hooks.key) return Error("no keyboard in this build");
        if (!hooks.key(args[1], args[2] == "down")) return Error("unknown key " + args[1]);
        // One frame runs so the game meets this key state before the next command can change it.
        return Frames(1);
    }
    if (cmd == "pad") return Pad(args);
    if (cmd == "state") {
        std::string missing;
        const Json state = StateOf({args.begin() + 1, args.end()}, missing);
        if (!missing.empty()) return Error("no state field " + missing);
        // Texts from the game (a name, a label) may hold bytes that are not UTF-8: shown as U+FFFD.
        return "ok " + state.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    if (cmd == "screenshot") {
        if (args.size() != 2) return Error("usage: screenshot FILE");
        if (!hooks.screenshot) return Error("no renderer in this build");
        std::string error;
        if (!hooks.screenshot(args[1], error)) return Error(error);
        return "ok " + args[1];
    }
    if (cmd == "quit") {
        // Stops Run's loop by itself, without relying on how the application handles the quit
        // request.
        finished = true;
        app.Quit(0);
        return "ok";
    }
    return Error("unknown command " + cmd);
}

std::string Driver::Until(const std::vector<std::string>& args) {
    double timeout = DefaultTimeout;
    if (args.size() == 4 && args[2] == "timeout") {
        auto t = Seconds(args[3]);
        if (!t) return Error("timeout must be " + SecondsRange);
        timeout = *t;
    } else if (args.size() != 2) {
        return Error("usage: until PATH [timeout S]");
    }
    const long long limit = FramesFor(timeout);
    // Looks before the first frame and again after the last: a limit of 600 frames means up to 601
    // looks, and timeout 0 means one look and no frame. The path is resolved anew each time
    // because a frame may create, free or switch nodes.
    for (long long i = 0;; ++i) {
        Node* n = World::Get().FindPath(args[1]);
        if (n && n->ActiveInHierarchy()) return "ok t=" + Clock();
        if (i >= limit || app.QuitRequested()) return Error("timeout waiting for " + args[1]);
        app.RunFrame();
    }
}

std::string Driver::UntilLog(const std::string& restIn) {
    std::string rest = restIn, error;
    auto timeout = TakeTimeout(rest, error);
    if (!timeout) return Error(error);
    const auto first = rest.find_first_not_of(' ');
    // Also reached by "until-log timeout 5": the timeout is cut off first and no text is left.
    if (first == std::string::npos) return Error("usage: until-log TEXT [timeout S]");
    // Trims spaces at both ends and keeps those inside: "  Level  up " becomes "Level  up".
    const std::string text = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
    bool seen = false;
    // The listener refers to `text` and `seen` on this stack frame, so it must be removed before
    // the function returns.
    const int id = Log::AddListener([&](LogLevel, std::string_view line) {
        if (line.find(text) != std::string_view::npos) seen = true;
    });
    const long long limit = FramesFor(*timeout);
    for (long long i = 0; !seen && i < limit && !app.QuitRequested(); ++i) app.RunFrame();
    Log::RemoveListener(id);
    return seen ? "ok t=" + Clock() : Error("timeout waiting for log \"" + text + "\"");
}

std::string Driver::Pointer(const std::vector<std::string>& args, const std::string& cmd) {
    if (args.size() != 3) return Error("usage: " + cmd + " X Y");
    auto x = Number(args[1]), y = Number(args[2]);
    if (!x || !y) return Error(cmd + " needs two numbers (window pixels)");
    if (!hooks.pointer) return Error("no pointer input in this build");
    const Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
    if (cmd == "tap") {
        hooks.pointer(0, at, PointerPhase::Down);
        // The frame between press and release keeps them in separate frames; the closing Frames(1)
        // then lets the game handle the release.
        app.RunFrame();
        hooks.pointer(0, at, PointerPhase::Up);
        return Frames(1);
    }
    hooks.pointer(0, at, cmd == "down" ? PointerPhase::Down : cmd == "move" ? PointerPhase::Move : PointerPhase::Up);
    return Frames(1);
}

// Unlike the direct pointer, key and pad commands, this runs no frame, so a script can queue
// several inputs before the next wait or frames command.
std::string Driver::Queue(const std::vector<std::string>& args) {
    static const std::string usage =
        "usage: queue down|move|up X Y [FINGER] | queue key NAME down|up | queue button 1|2 down|up | queue wheel N | "
        "queue pad-plug PAD on|off | queue pad NAME down|up PAD | queue axis NAME VALUE PAD";
    if (args.size() < 3) return Error(usage);
    if (!hooks.queue) return Error("no input queue in this build");
    const std::string& kind = args[1];
    QueuedInput input;
    if (kind == "down" || kind == "move" || kind == "up") {
        if (args.size() != 4 && args.size() != 5) return Error(usage);
        auto x = Number(args[2]), y = Number(args[3]);
        // A missing finger becomes MousePointerId, which is also the lower bound of the check
        // below and so passes it.
        auto finger = args.size() == 5 ? Number(args[4]) : std::optional<double>(MousePointerId);
        if (!x || !y || !finger || *finger < MousePointerId || *finger > 63 || *finger != std::floor(*finger))
            return Error(kind + " needs X Y in window pixels and a finger from 0 to 63 (none: the mouse)");
        input.kind = QueuedInput::Kind::Pointer;
        input.pointer = {static_cast<int>(*finger),
                         kind == "down"   ? PointerAction::Down
                         : kind == "move" ? PointerAction::Move
                                          : PointerAction::Up,
                         {static_cast<float>(*x), static_cast<float>(*y)}};
    } else if (kind == "key" || kind == "button") {
        if (args.size() != 4 || (args[3] != "down" && args[3] != "up")) return Error(usage);
        input.kind = kind == "key" ? QueuedInput::Kind::Key : QueuedInput::Kind::MouseButton;
        input.down = args[3] == "down";
        if (kind == "key") {
            // The name is tried as written first, so a key whose real name holds "_" is found
            // before the underscores are turned into spaces. 0 means no such key.
            input.code = Input::KeyCode(args[2]);
            if (input.code == 0) {  // recordings write the spaces of names like "Left Shift" as "_"
                std::string spaced = args[2];
                std::replace(spaced.begin(), spaced.end(), '_', ' ');
                input.code = Input::KeyCode(spaced);
            }
            if (input.code == 0) return Error("unknown key " + args[2]);
        } else {
            auto button = Number(args[2]);
            if (!button || (*button != 1 && *button != 2)) return Error("button is 1 (right) or 2 (middle)");
            input.code = static_cast<int>(*button);
        }
    } else if (kind == "wheel") {
        auto notches = args.size() == 3 ? Number(args[2]) : std::nullopt;
        if (!notches || std::abs(*notches) > 1000) return Error("wheel needs a number of notches up to 1000");
        input.kind = QueuedInput::Kind::Wheel;
        input.wheel = static_cast<float>(*notches);
    } else if (kind == "pad-plug" || kind == "pad" || kind == "axis") {
        // An empty string means success with `input` filled in; on an error the half-filled input
        // is dropped before it reaches the hook.
        if (auto error = QueuePad(args, input); !error.empty()) return Error(error);
    } else {
        return Error(usage);
    }
    hooks.queue(input);
    return "ok";
}

// The pad lines a recording writes: "pad-plug PAD on|off", "pad NAME down|up PAD", "axis NAME VALUE PAD".
std::string Driver::QueuePad(const std::vector<std::string>& args, QueuedInput& input) const {
    const std::string& kind = args[1];
    // Queue has made sure of at least three words, so both reads are in range. PAD comes third for
    // pad-plug and last otherwise: in "queue axis NAME 0.5 1" it is 1.
    const auto device = Number(kind == "pad-plug" ? args[2] : args.back());
    // The bound of 1e9 keeps the cast to int in range.
    if (!device || *device != std::floor(*device) || std::abs(*device) > 1e9) return "PAD must be a whole number";
    input.device = static_cast<int>(*device);
    if (kind == "pad-plug") {
        if (args.size() != 4 || (args[3] != "on" && args[3] != "off")) return "usage: queue pad-plug PAD on|off";
        input.kind = QueuedInput::Kind::PadDevice;
        input.down = args[3] == "on";
        return {};
    }
    if (args.size() != 5) return "usage: queue pad NAME down|up PAD | queue axis NAME VALUE PAD";
    if (kind == "pad") {
        input.kind = QueuedInput::Kind::PadButton;
        input.code = Input::PadButtonCode(args[2]);
        // Pad codes report an unknown name with a negative value, unlike key codes, which use 0;
        // here 0 is accepted.
        if (input.code < 0) return "unknown pad button " + args[2];
        if (args[3] != "down" && args[3] != "up") return "usage: queue pad NAME down|up PAD";
        input.down = args[3] == "down";
        return {};
    }
    input.kind = QueuedInput::Kind::PadAxis;
    input.code = Input::PadAxisCode(args[2]);
    if (input.code < 0) return "unknown pad axis " + args[2];
    const auto value = Number(args[3]);
    if (!value || std::abs(*value) > 1) return "axis VALUE is a number from -1 to 1";
    // An axis value travels in the `wheel` field, so a reader of QueuedInput must look at `kind`
    // first.
    input.wheel = static_cast<float>(*value);
    return {};
}

std::string Driver::Pad(const std::vector<std::string>& args) {
    const bool plug =
        args.size() >= 2 && args[1] == "plug" && (args.size() == 2 || (args.size() == 3 && args[2] == "unmapped"));
    const bool unplug = args.size() == 2 && args[1] == "unplug";
    // Only the number of words is checked for a button or an axis; the hook judges the name and
    // value and explains a refusal in `error`.
    if (!plug && !unplug && args.size() != 3)
        return Error("usage: pad plug [unmapped] | pad unplug | pad BUTTON down|up | pad AXIS VALUE");
    if (!hooks.pad) return Error("no gamepad in this build");
    std::string error;
    if (!hooks.pad(args, error)) return Error(error);
    return Frames(1);
}

std::string Driver::FrameTime(const std::vector<std::string>& args) {
    auto seconds = args.size() == 2 ? Number(args[1]) : std::nullopt;
    // The lower limit keeps the divisor in FramesFor above zero and the counts bounded: a full day
    // at 0.0001 is 864 million frames.
    if (!seconds || *seconds < 0.0001 || *seconds > 1) return Error("dt needs seconds per frame from 0.0001 to 1");
    app.SetFixedDt(static_cast<float>(*seconds));
    return "ok";
}

std::string Driver::OnNode(const std::vector<std::string>& args, const std::string& cmd) {
    if (args.size() != 2) return Error("usage: " + cmd + " PATH");
    Node* node = World::Get().FindPath(args[1]);
    if (!node) return Error("no node at " + args[1]);
    if (cmd == "text") {
        auto text = hooks.text ? hooks.text(*node) : std::nullopt;
        if (!text) return Error("no text on " + args[1]);
        return "ok " + OneLine(*text);
    }
    // No hook and no place on screen look alike here: node reports null for both, and the pointer
    // commands answer with an error.
    auto screen = hooks.screenCenter ? hooks.screenCenter(*node) : std::nullopt;
    if (cmd == "node") {
        Json j;
        j["active"] = node->ActiveInHierarchy();
        j["screen"] = screen ? Json::array({screen->x, screen->y}) : Json(nullptr);
        const Vec3 p = node->Position();
        j["world"] = Json::array({p.x, p.y});
        const Vec3 s = node->LossyScale();
        j["scale"] = Json::array({s.x, s.y});
        return "ok " + j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // Checked only after text and node have returned, so those two also work on inactive nodes.
    if (!node->ActiveInHierarchy()) return Error(args[1] + " is not active");
    if (!screen) return Error(args[1] + " has no place on screen");
    if (!hooks.pointer) return Error("no pointer input in this build");
    if (cmd == "click") {
        hooks.pointer(0, *screen, PointerPhase::Down);
        // The frame may free or move the node, so the release uses the position found before the
        // press and does not touch `node` again.
        app.RunFrame();
        hooks.pointer(0, *screen, PointerPhase::Up);
        return Frames(1);
    }
    hooks.pointer(0, *screen, cmd == "hold" ? PointerPhase::Down : PointerPhase::Up);
    return Frames(1);
}

Json Driver::StateOf(const std::vector<std::string>& only, std::string& missing) const {
    // Checks the names before calling a field function, so a misspelled name has no side effects.
    // "scene" and "clock" are in each answer already and count as missing here unless a field was
    // registered under that name.
    for (const auto& name : only)
        if (!StateFields().contains(name)) {
            missing = name;
            return nullptr;
        }
    Json j = Json::object();
    // The 2 stands for the scene and clock entries written below.
    j.get_ref<Json::object_t&>().reserve(2 + (only.empty() ? StateFields().size() : only.size()));
    Scene* scene = World::Get().ActiveScene();
    j["scene"] = scene ? scene->Name() : "";
    j["clock"] = Time::UnscaledTime();
    // Fields are called in the table's name order, whatever order the command gave, and a name
    // asked for twice is called once. They come after scene and clock, so a field with one of
    // those names replaces the built-in value.
    for (auto& [name, field] : StateFields())
        if (only.empty() || std::find(only.begin(), only.end(), name) != only.end()) j[name] = field();
    return j;
}

}  // namespace engine
