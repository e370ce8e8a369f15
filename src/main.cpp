// Kelpmoor: command line, window or headless, and the game's registration.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "GameSetup.h"
#include "cloud/CloudSetup.h"
#include "economy/MainView.h"
#include "engine/app/Application.h"
#include "engine/app/DriverWiring.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/driver/ReplayOptions.h"
#include "engine/driver/SessionRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsDebugDraw.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/Tile.h"
#include "engine/ui/Gallery.h"
#include "engine/ui/UiSystem.h"
#include "platform/SDK.h"

namespace {

// The executable's name: its data folder, its recorded sessions' first line and its messages.
constexpr const char* Program = "kelpmoor";

// The initial values are what a run uses when an option is absent; an empty string means "not
// given" and is tested as such in main. The parser writes straight into these members, so the
// object has to outlive the parse.
struct Options {
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    std::string drive;
    // Optional rather than zero by default, because 0 is itself a seed the user may ask for.
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string clock;
    std::string size = "1280x720";
    std::string lang;
    std::string assets;
    std::string scene;
    bool debug = false;
    bool debugPhysics = false;
    std::string ads = "none";
    std::string record;
    CloudOptions cloud;
};

struct WindowSize {
    int width = 0, height = 0;
};

// Accepts exactly WIDTHxHEIGHT with a small x; anything else, or a side outside 64 to 8192, gives
// nullopt, and main turns that into a usage error.
std::optional<WindowSize> ParseSize(const std::string& text) {
    WindowSize s;
    char x = 0, extra = 0;
    // The fourth conversion exists only to catch trailing text: "1280x720" fills three fields and
    // passes, "1280x720p" fills four and "1280" one, so both are refused.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &s.width, &x, &s.height, &extra) != 3 || x != 'x') return std::nullopt;
    if (s.width < 64 || s.height < 64 || s.width > 8192 || s.height > 8192) return std::nullopt;
    return s;
}

// The command line with a driver script's replay options put before the user's own, so the
// user's win (every option takes its last value).
std::vector<std::string> WithReplayOptions(int argc, char** argv) {
    // The program's own name is left out, since the parser is given a vector of arguments only.
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string script;
        // Both spellings are recognised, "--drive file" and "--drive=file"; the second is cut
        // after the eight characters of "--drive=".
        if (args[i] == "--drive" && i + 1 < args.size()) script = args[i + 1];
        if (args[i].rfind("--drive=", 0) == 0) script = args[i].substr(8);
        // Standard input is not read ahead for options: its lines are left for the driver to
        // consume later.
        if (script.empty() || script == "-") continue;
        std::vector<std::string> all = engine::ReadReplayOptions(script, Program);
        // With "--size 800x600" in the script and "--size 1280x720" typed by the user, the list
        // holds both in that order and the typed one wins.
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    return args;
}

// Local time as --clock writes it.
std::string ClockText(std::time_t at) {
    // The text takes 19 characters and a terminator for a four-digit year, so 32 bytes leave room.
    char text[32];
    // localtime returns a pointer to shared static storage, so its result is used up at once and
    // not kept.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", std::localtime(&at));
    return text;
}

// Prints the message and the full help to standard error and returns 2, the exit code for a bad
// command line; a window that cannot open ends with 1 instead.
int UsageError(const CLI::App& cli, const std::string& message) {
    std::cerr << "kelpmoor: " << message << "\n\n" << cli.help();
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kelpmoor - a fishing game"};
    Options o;
    // Has to come before the options are added, because each one copies these defaults when it is
    // created. Without it an option given both by a replay script and by the user would be an
    // error.
    cli.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    cli.add_flag("--headless", o.headless, "Run without a visible window on a fixed frame time");
    // A range check alone lets NaN through (every comparison with it is false).
    cli.add_option("--fixed-dt", o.fixedDt, "Seconds per frame in headless mode")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                float v = 0;
                if (!CLI::detail::lexical_cast(text, v) || !std::isfinite(v) || v < 0.0001f || v > 1.0f)
                    return "--fixed-dt must be a number of seconds from 0.0001 to 1";
                // For a CLI11 validator an empty string means the value is accepted; any other
                // text is the error shown.
                return {};
            },
            "SECONDS 0.0001..1"));
    cli.add_option("--drive", o.drive, "Driver script, or - for standard input");
    // Digits only: an unsigned parse would quietly wrap "-1" to the largest seed.
    cli.add_option("--seed", o.seed, "Seed of the random source")
        ->check(CLI::Validator(
            [](const std::string& text) -> std::string {
                // The largest 64-bit value has 20 digits, so longer text is refused before
                // conversion. Twenty digits can still exceed that value, which is why the result
                // of the conversion is checked too.
                const bool digits = !text.empty() && text.size() <= 20 &&
                                    std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
                unsigned long long v = 0;
                if (!digits || !CLI::detail::lexical_cast(text, v))
                    return "--seed must be a whole number from 0 to 18446744073709551615";
                return {};
            },
            "N"));
    cli.add_option("--record", o.record, "Write this session's input as a driver script that replays it");
    cli.add_option("--data-dir", o.dataDir, "Folder for the save file, preferences and log");
    cli.add_option("--clock", o.clock, "Wall clock start, \"YYYY-MM-DD HH:MM:SS\" local time");
    cli.add_option("--size", o.size, "Window size WxH");
    cli.add_option("--lang", o.lang, "Language instead of the system's (English, ChineseSimplified, ...)");
    cli.add_option("--assets", o.assets, "Assets root instead of the one next to the executable");
    cli.add_option("--scene", o.scene, "Scene to start instead of the first");
    cli.add_flag("--debug", o.debug, "Show debug commands");
    cli.add_flag("--debug-physics", o.debugPhysics, "Outline contact shapes (F3 toggles)");
    cli.add_option("--ads", o.ads, "Advertising host: none (rewards at once), simulated or fail")
        ->check(CLI::IsMember({"none", "simulated", "fail"}));
    cli.add_option("--cloud-config", o.cloud.configUrl, "Turns the cloud save on with this https:// brinequay.json");
    cli.add_option("--cloud-ca", o.cloud.caFile, "Also trust this PEM certificate authority for the cloud");
    cli.add_option("--cloud-user", o.cloud.userId, "Cloud id of the player (default: made once and kept)");
    try {
        auto args = WithReplayOptions(argc, argv);
        std::reverse(args.begin(), args.end());  // CLI11 takes a vector last word first
        cli.parse(args);
    } catch (const CLI::CallForHelp& e) {
        // The help request is itself a kind of ParseError, so this handler must stand before the
        // general one, or asking for help would be reported as a usage error.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        return UsageError(cli, e.what());
    }

    std::optional<std::time_t> clockStart;
    // The assignment inside the condition keeps the parsed time for later; without --clock the
    // optional stays empty, which the code below reads as "no fixed start".
    if (!o.clock.empty() && !(clockStart = engine::WallClock::ParseClock(o.clock)))
        return UsageError(cli, "--clock \"" + o.clock + "\" is not a local time \"YYYY-MM-DD HH:MM:SS\"");
    const auto size = ParseSize(o.size);
    if (!size) return UsageError(cli, "--size \"" + o.size + "\" is not WxH (64..8192 pixels each)");
    std::optional<engine::SystemLanguage> language;
    if (!o.drive.empty() && o.drive != "-") {
        std::error_code ec;
        const auto status = std::filesystem::status(o.drive, ec);
        // Checked before any window opens. The error_code form reports a missing path without
        // throwing, and the file type is tested because on Linux a directory can be opened as a
        // stream yet gives no text.
        if (ec || !std::filesystem::is_regular_file(status))
            return UsageError(cli,
                              "--drive \"" + o.drive + "\" is not a readable script file (or - for standard input)");
    }
    if (const std::string bad = CheckCloudOptions(o.cloud); !bad.empty()) return UsageError(cli, bad);
    if (!o.lang.empty() && !(language = engine::SystemLanguageFromName(o.lang)))
        return UsageError(cli, "--lang \"" + o.lang + "\" is not a language name such as English or ChineseSimplified");

    if (o.headless) {
        // No visible window and no sound device, whatever the machine has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The final 1 replaces a value already in the environment. Both variables must be set
        // before audio and the renderer start, since SDL looks at them when it initialises.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // A recording fixes what its replay must start from: the seed and a clock to the second.
    if (!o.record.empty()) {
        // random_device yields 32 bits a call, so the first result is multiplied by 2^32 to fill
        // the upper half and the second fills the lower half of a 64-bit seed.
        if (!o.seed) o.seed = std::random_device{}() * 4294967296ull + std::random_device{}();
        // Whole seconds are enough here, because the recorded --clock text holds nothing finer and
        // the replay then starts from the same value.
        if (!clockStart) clockStart = std::time(nullptr);
    }
    // Headless runs simulate the calendar so that scripted days are repeatable.
    if (clockStart || o.headless) engine::WallClock::SetSimulated(clockStart);
    if (o.seed) engine::Random::Seed(*o.seed);
    if (language) engine::SystemInfo::SetLanguageOverride(language);
    if (!o.assets.empty()) engine::Resources::SetRoot(o.assets);
    // The name and any --data-dir are set before the path is asked for, because the log and the
    // preferences are opened under the folder it returns.
    engine::AppFolders::SetAppName(Program);
    if (!o.dataDir.empty()) engine::AppFolders::SetPersistentDataPath(o.dataDir);
    const auto dataDir = engine::AppFolders::PersistentDataPath();
    engine::Log::OpenFile((dataDir / "kelpmoor.log").string());
    engine::Preferences::Open(dataDir / engine::Preferences::DefaultFileName);
    SetupCloud(o.cloud);

    engine::Audio::Init();  // silent, with one logged warning, when no device opens
    // The destructor shuts audio down on every return below. As it is declared before the world
    // and the renderer, it runs after both are destroyed, so objects of the world are gone before
    // the audio they may use.
    struct AudioShutdown {
        ~AudioShutdown() { engine::Audio::Shutdown(); }
    } audioShutdown;

    engine::World world;
    engine::Renderer renderer;
    std::string error;
    if (!renderer.Init({.headless = o.headless, .width = size->width, .height = size->height, .title = "Kelpmoor"},
                       error)) {
        std::cerr << "kelpmoor: the window cannot be opened: " << error << "\n";
        return 1;
    }
    engine::Tile::RegisterLoader();
    // Takes the renderer and is declared after it, so it is destroyed first; the order of these
    // locals is also their order of lifetime.
    engine::PhysicsDebugDraw physicsDebug(renderer, o.debugPhysics);
    engine::InputSystem input;
    input.EnableGamepads(o.headless);  // headless runs have no window focus to wait for
    engine::UiSystem ui;               // after input: widgets take the pointer before world objects
    RegisterGame(world);
    world.RegisterScene("gallery",
                        [](engine::Scene& scene) { engine::BuildGalleryScene(scene, GameGallerySamples()); });
    engine::Application app({.headless = o.headless, .fixedDt = o.fixedDt});

    SetAdsMode(o.ads);
    SetDebugCommands(o.debug);
    // No name means the first registered scene, and a negative index means the name is unknown.
    // The lookup must follow both registrations above, otherwise "gallery" or a scene of the game
    // could not be found.
    const int first = o.scene.empty() ? 0 : world.SceneIndex(o.scene);
    if (first < 0) return UsageError(cli, "--scene \"" + o.scene + "\" is not a registered scene");
    // Loaded only after the ads mode and the debug commands are set, so the first scene already
    // starts with them.
    world.LoadScene(first);

    std::optional<engine::SessionRecorder> recorder;
    if (!o.record.empty()) {
        // Dereferencing the seed and the clock relies on the earlier --record block, which fills
        // in whichever the user left out. A default recording with seed 7 begins "--seed 7
        // --clock".
        std::string replay = fmt::format("--seed {} --clock {} --size {} --ads {}", *o.seed,
                                         engine::QuoteOption(ClockText(*clockStart)), o.size, o.ads);
        // Nine significant digits bring a float back exactly: 1/60 is written as 0.0166666675 and
        // parses to the same value. The step is written for headless runs only, where it has an
        // effect.
        if (o.headless) replay += fmt::format(" --fixed-dt {:.9g}", o.fixedDt);
        if (!o.lang.empty()) replay += " --lang " + o.lang;
        if (!o.scene.empty()) replay += " --scene " + o.scene;
        if (o.debug) replay += " --debug";
        // Gets the same program name that WithReplayOptions passes when it reads a script's
        // options back.
        recorder.emplace(o.record, Program, replay);
        if (!recorder->Ok()) {
            std::cerr << "kelpmoor: --record: " << recorder->Error() << "\n";
            return 2;
        }
    }

    int exitCode = 0;
    if (o.drive.empty()) {
        exitCode = app.Run();
    } else {
        std::ifstream script;
        if (o.drive != "-") {
            script.open(o.drive);
            // The earlier check only proved that a regular file exists; it may be unreadable for
            // this user or have vanished since.
            if (!script) {
                std::cerr << "kelpmoor: driver script " << o.drive << " cannot be read\n";
                return 2;
            }
        }
        engine::Driver driver(app, engine::MakeDriverHooks());
        // Answers go to standard output, one stream for the controlling program, while the error
        // messages in main go to standard error and do not mix with them.
        exitCode = driver.Run(o.drive == "-" ? std::cin : script, std::cout);
    }
    // Reached after both ways of running; the error returns above leave without it.
    engine::Preferences::Save();  // settings changed since the last explicit save
    return exitCode;
}
