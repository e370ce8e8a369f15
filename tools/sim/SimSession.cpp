#include "SimSession.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "GameSetup.h"
#include "economy/MainView.h"
#include "engine/app/Application.h"
#include "engine/app/DriverWiring.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/driver/Driver.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/tilemap/Tile.h"
#include "engine/ui/UiSystem.h"
#include "platform/SDK.h"
#include "save/GameData.h"

struct SimSession::Parts {
    engine::World world;
    engine::Renderer renderer;
    std::optional<engine::InputSystem> input;
    std::optional<engine::UiSystem> ui;
    std::optional<engine::Application> app;
    std::optional<engine::Driver> driver;
};

SimSession::SimSession(const SimSettings& s, const std::string& clock) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // No sound device: nothing in the game listens to what sounds, and a silent mixer thread
    // playing every clip in real time costs a twentieth of a run (and waits at every sitting's end).
    // SDL knows no driver of this name, so the audio start fails into the game's no-device mode.
    setenv("SDL_AUDIODRIVER", "none", 1);
    // SDL's video stays up from the first sitting on (each renderer only adds to its count), so
    // a sitting does not load and unload the video driver again.
    static const bool videoKept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    (void)videoKept;
    engine::WallClock::SetSimulated(engine::WallClock::ParseClock(clock));
    engine::Random::Seed(s.seed);
    engine::Resources::SetRoot(s.assets);
    engine::AppFolders::SetPersistentDataPath(s.dataDir);
    // A sitting starts as a fresh process would: the record comes from the save folder only.
    GameData::Single().dataMap = DataMap{};
    GameData::Single().dataPath.clear();
    engine::Preferences::Open(s.dataDir / engine::Preferences::DefaultFileName);
    engine::Audio::Init();
    parts = std::make_unique<Parts>();
    if (!parts->renderer.Init({.headless = true, .width = 1280, .height = 720}, error)) return;
    engine::Tile::RegisterLoader();
    parts->input.emplace();
    parts->ui.emplace();
    RegisterGame(parts->world);
    parts->app.emplace(engine::AppSettings{.headless = true, .fixedDt = s.fixedDt});
    step = s.fixedDt;
    SetAdsMode("none");
    SetDebugCommands(false);
    // The log is quiet in the simulator, so the start-up's own reason (a table's file, line
    // and column) is kept for the message instead of a bare timeout.
    std::string firstError;
    const int listener = engine::Log::AddListener([&firstError](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error && firstError.empty()) firstError = line;
    });
    parts->world.LoadScene(0);
    parts->driver.emplace(*parts->app, engine::MakeDriverHooks());
    const std::string answer = Do("until MainView/mainPanel/action timeout 30");
    engine::Log::RemoveListener(listener);
    if (answer.rfind("ok", 0) != 0)
        error = "the game did not reach the deck: " + (firstError.empty() ? answer : firstError);
}

SimSession::~SimSession() {
    if (parts) {
        parts->driver.reset();
        parts->app.reset();
        parts->ui.reset();
        parts->input.reset();
        engine::Driver::ClearStateFields();
        parts.reset();
    }
    engine::Preferences::Save();
    engine::Audio::Shutdown();
}

engine::World& SimSession::World() { return parts->world; }

std::string SimSession::Do(const std::string& command) {
    if (!parts || !parts->driver) return "error: no game";
    return parts->driver->Execute(command).value_or("ok");
}

engine::Json SimSession::State(const std::string& fields) {
    if (!parts || !parts->driver) return nullptr;
    for (;;) {
        std::vector<std::string> only;
        std::istringstream words(fields);
        for (std::string word; words >> word;)
            if (!missing.contains(word)) only.push_back(word);
        std::string lacking;
        engine::Json state = parts->driver->StateOf(only, lacking);
        if (lacking.empty()) return state;
        missing.insert(lacking);
    }
}

void SimSession::SetStep(double seconds) {
    if (seconds == step) return;
    step = seconds;
    Do(fmt::format("dt {}", seconds));
}

void SimSession::Wait(double seconds, double longest) {
    const double frames = std::max(1.0, std::ceil(seconds / longest - 1e-9));
    SetStep(seconds / frames);
    Do(fmt::format("frames {}", static_cast<long long>(frames)));
}

std::string SimSession::Exact(const std::string& path) {
    if (auto it = exact.find(path); it != exact.end()) return it->second;
    engine::Node* node = parts && path.find("**") != std::string::npos ? parts->world.FindPath(path) : nullptr;
    if (!node) return path;
    std::string spelt;
    for (const engine::Node* at = node; at; at = at->Parent()) {
        const std::string& name = at->Name();
        if (name.empty() || name.find_first_of("/*") != std::string::npos) return path;
        spelt = spelt.empty() ? name : name + "/" + spelt;
    }
    // The spelt path names the same node only while no earlier branch has the same names.
    return exact.emplace(path, parts->world.FindPath(spelt) == node ? spelt : path).first->second;
}

double SimSession::Clock() {
    const std::string answer = Do("frames 0");
    const auto at = answer.find("t=");
    return at == std::string::npos ? 0.0 : std::atof(answer.c_str() + at + 2);
}
