// kelpmoor-sim: plays the real game headless for days over several seeds and reports how far a
// player gets — a designer's view of the tables' balance.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>

#include "SimPolicy.h"
#include "SimReport.h"
#include "SimSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

namespace {

// Resolving the running program's own path lets the assets be found from whatever directory the
// command is typed in. If the link cannot be read, the answer is a relative "assets", which does
// depend on the current directory.
fs::path BuiltAssets() {
    std::error_code ec;
    const fs::path self = fs::canonical("/proc/self/exe", ec);
    return ec ? fs::path("assets") : self.parent_path() / "assets";
}

// An assets root that reads like `built` except for csv/, which comes from `tables`.
fs::path WithTables(const fs::path& built, const fs::path& tables, const fs::path& scratch) {
    // Folders are linked, not copied, so this costs nothing however large the assets are. Link
    // targets are made absolute because a relative target would be looked up from the folder
    // holding the link, not from the current directory.
    const fs::path root = scratch / "assets";
    fs::create_directories(root);
    for (const auto& entry : fs::directory_iterator(built))
        if (entry.path().filename() != "csv")
            fs::create_directory_symlink(fs::absolute(entry.path()), root / entry.path().filename());
    // The whole csv/ folder is swapped, not single files: a table absent from `tables` is not
    // filled in from the built ones.
    fs::create_directory_symlink(fs::absolute(tables), root / "csv");
    return root;
}

// The players' save folders: in memory where the system offers it, since the game flushes every
// save to disk and a simulated year saves tens of thousands of times.
fs::path ScratchRoot() {
    // A TMPDIR set by the user wins over memory. The write test matters because the directory can
    // exist and still be closed to this user; the error code keeps a failed lookup from throwing.
    std::error_code ec;
    if (!std::getenv("TMPDIR") && fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::temp_directory_path();
}

// Day 1 is 1 January 2026 and `day` simply keeps counting: day 32 at hour 8 becomes "2026-02-01
// 08:00:00", and day 366 is 1 January 2027. Hours past 23 roll over the same way. The -1 leaves
// daylight saving for the library to work out.
std::string ClockOf(int day, int hour) {
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 0, t.tm_mday = day, t.tm_hour = hour, t.tm_isdst = -1;
    std::mktime(&t);  // normalises days past the month's end
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

// One row of the report. Money, levels and stars come from the save as it stands after the day's
// last sitting, with defaults for fields it lacks. Casts, earnings and quality come from `totals`,
// which one seed carries through all its days, so they are running figures and not those of this
// day alone.
SimDay DayOf(int seed, int day, const engine::Json& data, const SimTotals& totals) {
    SimDay d;
    d.seed = seed, d.day = day;
    d.money = data.value("money", 0);
    d.knife = data.value("knifeLevel", 1), d.rod = data.value("rodLevel", 1);
    d.hook = data.value("hookLevel", 1), d.mat = data.value("matLevel", 1);
    d.customers = data.value("customerMaxIndex", 1);
    d.stars = data.value("stars", 0);
    d.casts = totals.casts;
    d.earned = totals.earned;
    // Without any quality recorded the mean would divide by zero, so the field then keeps its
    // initial value.
    if (!totals.qualities.empty())
        d.quality = std::accumulate(totals.qualities.begin(), totals.qualities.end(), 0.0) / totals.qualities.size();
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays Kelpmoor headless with a scripted player and reports the progression."};
    int days = 7, seeds = 1, sittings = 3, casts = 10, adUpgrades = 1;
    std::string policyName = "no-ads", tables, csvOut = "sim.csv", pngOut = "sim.png";
    double skill = 1.0;
    float frameTime = 0.05f;
    // The three frame limits take their defaults from SimPolicy, so changing them there changes
    // this tool as well.
    double sinkStep = SimPolicy{}.sinkStep;
    double strokeStep = SimPolicy{}.strokeStep;
    double idleStep = SimPolicy{}.idleStep;
    app.add_option("--days", days, "in-game days to play")->check(CLI::Range(1, 3650));
    app.add_option("--seeds", seeds, "seeds 1..N, one player each")->check(CLI::Range(1, 1000));
    app.add_option("--sittings", sittings, "sittings a day (bait recovers between them)")->check(CLI::Range(1, 24));
    app.add_option("--casts", casts, "most casts a sitting (bait runs out sooner without advertisements)")
        ->check(CLI::Range(1, 100));
    app.add_option("--ad-upgrades", adUpgrades, "levels bought with an advertisement a sitting (ads policy)")
        ->check(CLI::Range(0, 100));
    app.add_option("--policy", policyName, "no-ads or ads")->check(CLI::IsMember({"no-ads", "ads"}));
    app.add_option("--skill", skill, "0..1: share of pieces scraped; also the stroke care (1 = never too fast)")
        ->check(CLI::Range(0.0, 1.0));
    app.add_option("--tables", tables, "folder of changed tables (csv/*.txt) to play instead of the built ones")
        ->check(CLI::ExistingDirectory);
    app.add_option("--fixed-dt", frameTime, "seconds of game time per frame (the game plays the same rules at any)")
        ->check(CLI::Range(0.005, 0.1));
    app.add_option("--sink-dt", sinkStep, "longest frame while the hook sinks (its meetings are swept along its path)")
        ->check(CLI::Range(0.005, 1.0));
    app.add_option("--idle-dt", idleStep,
                   "longest frame while only menus, tweens and walks run (a longer one ends walks early)")
        ->check(CLI::Range(0.005, 0.25));
    app.add_option("--stroke-dt", strokeStep, "longest frame of a knife stroke (the blade meets all it passes over)")
        ->check(CLI::Range(0.005, 1.0));
    app.add_option("--csv", csvOut, "CSV file to write");
    app.add_option("--png", pngOut, "PNG plot to write");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help is a success and gives 0. Every other parse error gives 2, which sets it
        // apart from the 1 of a run that failed.
        return app.exit(e) == 0 ? 0 : 2;
    }

    // The process id keeps runs going on at the same time out of each other's save folders.
    const fs::path scratch = ScratchRoot() / fmt::format("kelpmoor-sim-{}", ::getpid());
    fs::create_directories(scratch);
    // Removes the scratch folder on each return from main below, early ones included. Linked
    // assets survive, since remove_all deletes a symlink and not what it points to. Errors are
    // swallowed because a destructor must not throw.
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    } cleanup{scratch};
    const fs::path assets = tables.empty() ? BuiltAssets() : WithTables(BuiltAssets(), tables, scratch);

    SimPolicy policy;
    policy.ads = policyName == "ads";
    policy.scrape = skill > 0;
    // Skill sets both the share of pieces and the stroke speed: 1 gives speed 1000, 0.5 gives 3000
    // and 0 gives 5000.
    policy.share = skill;
    // A careless player strokes fast enough to break pieces; a careful one never does.
    policy.strokeSpeed = 1000 + (1.0 - skill) * 4000;
    policy.frameTime = frameTime;
    policy.sinkStep = sinkStep;
    policy.strokeStep = strokeStep;
    policy.idleStep = idleStep;
    policy.castsPerSitting = casts;
    policy.adUpgradesPerSitting = adUpgrades;

    engine::Log::SetQuiet(true);
    const auto started = std::chrono::steady_clock::now();
    // CPU time is kept beside wall time because waiting, for example on the disk, shows only in
    // the latter.
    const std::clock_t cpuStarted = std::clock();
    double gameSeconds = 0;
    long long frames = 0;  // of every sitting, each counted from its start
    int castsMade = 0, caught = 0;
    long long castFrames = 0;
    std::vector<SimDay> results;
    for (int seed = 1; seed <= seeds; ++seed) {
        SimSettings settings{.dataDir = scratch / fmt::format("seed{}", seed),
                             .assets = assets,
                             .seed = static_cast<unsigned long long>(seed),
                             .fixedDt = frameTime};
        fs::create_directories(settings.dataDir);
        // Fresh for each seed but shared by all its days, like the save folder: together they make
        // one continuous player.
        SimTotals totals;
        for (int day = 1; day <= days; ++day) {
            engine::Json data;
            for (int s = 0; s < sittings; ++s) {
                // Every sitting of a player gets its own seed. There are at most 24 sittings a
                // day, fewer than the 31 between days, so two days cannot meet: seed 1, day 2, s =
                // 1 gives 100003 + 62 + 1 = 100066.
                settings.seed = static_cast<unsigned long long>(seed) * 100003u + day * 31u + s;
                // Sittings spread out from 08:00: three a day start at 8, 14 and 20. The offset
                // stays below 24 hours, so even a sitting that rolls past midnight comes before
                // the next day's first. The session ends with each pass of the loop, and progress
                // reaches the next one through the save folder.
                SimSession game(settings, ClockOf(day, 8 + s * 24 / (sittings + 1)));
                if (!game.ok()) {
                    std::string why = game.Error();
                    // Name the player's own tables, not the scratch link to them that is gone after the run.
                    const std::string link = (assets / "csv").string();
                    fs::path own = fs::absolute(tables).lexically_normal();
                    // A folder typed with a trailing slash has an empty last name; dropping it
                    // avoids a doubled slash where the rest of the message follows.
                    if (!own.has_filename()) own = own.parent_path();
                    if (const auto at = why.find(link); !tables.empty() && at != std::string::npos)
                        why.replace(at, link.size(), own.string());
                    std::cerr << "kelpmoor-sim: seed " << seed << " day " << day << ": " << why << "\n";
                    return 1;
                }
                // Unlike a game that fails to start, a problem during a sitting is only printed:
                // the sitting still counts, the run goes on and the exit code is unaffected.
                const std::string problem = PlaySitting(game, policy, totals);
                if (!problem.empty())
                    std::cerr << "kelpmoor-sim: seed " << seed << " day " << day << ": " << problem << "\n";
                gameSeconds += game.Clock();
                frames += engine::Time::FrameCount();
                // Overwritten by each sitting, so after the loop it holds the state at the end of
                // the day. It has to be read while `game` still exists.
                data = game.State("data").value("data", engine::Json::object());
            }
            results.push_back(DayOf(seed, day, data, totals));
        }
        // Added once per seed, after its last day: `totals` already covers all the days, so adding
        // it daily would count early casts repeatedly.
        castsMade += totals.casts, caught += totals.caught, castFrames += totals.castFrames;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC;

    std::cout << ProgressionTable(results);
    // Each ratio falls back to 0 when its divisor is 0. As an example, 600 game seconds in 2 s of
    // CPU print as 300 game seconds per CPU second.
    std::cout << fmt::format(
        "\n{} seed(s) x {} day(s): {:.0f} s of play in {:.1f} s of CPU ({:.0f} game seconds per CPU second), {:.1f} s "
        "wall ({:.0f}x real time) in {} frames ({} casting)\n{} casts brought up {} creatures ({:.3f} a cast), {:.1f} "
        "ms of CPU a "
        "cast\n",
        seeds, days, gameSeconds, cpu, cpu > 0 ? gameSeconds / cpu : 0.0, wall, wall > 0 ? gameSeconds / wall : 0.0,
        frames, castFrames, castsMade, caught, castsMade > 0 ? static_cast<double>(caught) / castsMade : 0.0,
        castsMade > 0 ? 1000 * cpu / castsMade : 0.0);
    // Written before the plot is tried, so the figures are on disk even if the PNG fails and the
    // run returns 1.
    std::ofstream(csvOut) << ProgressionCsv(results);
    std::string error;
    if (!ProgressionPlot(results, pngOut, error)) {
        std::cerr << "kelpmoor-sim: " << error << "\n";
        return 1;
    }
    std::cout << "wrote " << csvOut << " and " << pngOut << "\n";
    return 0;
}
