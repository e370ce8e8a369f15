// Kelpmoor: command line, window or headless, and the game's registration.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "GameSetup.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"

namespace {

struct Options {
    bool headless = false;
    float fixedDt = 1.0f / 60.0f;
    std::string drive;
    std::optional<unsigned long long> seed;
    std::string dataDir;
    std::string clock;
    std::string size = "1280x720";
    std::string lang;
    std::string assets;
    std::string scene;
    bool debug = false;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kelpmoor - a fishing game"};
    Options o;
    cli.add_flag("--headless", o.headless, "Run without a visible window on a fixed frame time");
    cli.add_option("--fixed-dt", o.fixedDt, "Seconds per frame in headless mode")->check(CLI::Range(0.0001f, 1.0f));
    cli.add_option("--drive", o.drive, "Driver script, or - for standard input");
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--data-dir", o.dataDir, "Folder for the save file, preferences and log");
    cli.add_option("--clock", o.clock, "Wall clock start, \"YYYY-MM-DD HH:MM:SS\" local time");
    cli.add_option("--size", o.size, "Window size WxH");
    cli.add_option("--lang", o.lang, "Language instead of the system's");
    cli.add_option("--assets", o.assets, "Assets root instead of the one next to the executable");
    cli.add_option("--scene", o.scene, "Scene to start instead of the first");
    cli.add_flag("--debug", o.debug, "Show debug commands");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "kelpmoor: " << e.what() << "\n\n" << cli.help();
        return 2;
    }

    if (!o.clock.empty()) {
        auto start = engine::WallClock::ParseClock(o.clock);
        if (!start) {
            std::cerr << "kelpmoor: --clock \"" << o.clock << "\" is not \"YYYY-MM-DD HH:MM:SS\"\n";
            return 2;
        }
        engine::WallClock::SetSimulated(start);
    } else if (o.headless) {
        engine::WallClock::SetSimulated(std::nullopt);
    }
    if (o.seed) engine::Random::Seed(*o.seed);
    if (!o.assets.empty()) engine::Resources::SetRoot(o.assets);

    engine::World world;
    RegisterGame(world);
    engine::Application app({.headless = o.headless, .fixedDt = o.fixedDt});
    world.LoadScene(0);
    return app.Run();
}
