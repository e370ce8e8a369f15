#pragma once
// One sitting of the real game, in this process and headless: the same start-up, scenes,
// screens and save file as `kelpmoor --headless`, played through the driver's commands so
// that every press goes through the button a finger would use.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/platform/Json.h"

namespace engine {
class World;
}

struct SimSettings {
    std::filesystem::path dataDir;  ///< the player's save folder; kept across sittings
    std::filesystem::path assets;   ///< assets root the game reads
    unsigned long long seed = 1;
    float fixedDt = 1.0f / 20.0f;  ///< seconds of game time per frame
};

class SimSession {
public:
    /// Starts the game at the wall-clock time `clock` ("YYYY-MM-DD HH:MM:SS") and runs it to
    /// the deck. `ok()` is false when it did not get there (`error` says why).
    SimSession(const SimSettings& settings, const std::string& clock);
    ~SimSession();
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    bool ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    /// One driver command; its answer line ("ok …" or "error: …").
    std::string Do(const std::string& command);
    /// Like Do, true for an "ok" answer.
    bool Ok(const std::string& command) { return Do(command).rfind("ok", 0) == 0; }
    /// The driver's `state` answer as JSON with only the fields named in `fields` (words
    /// separated by spaces; a field this build lacks is left out); null when it failed.
    engine::Json State(const std::string& fields);
    /// Runs `seconds` of game time in as few frames as steps of at most `step` seconds allow
    /// (at least one frame); the frame time stays at that step afterwards.
    void Wait(double seconds, double step);
    /// Sets the game's seconds per frame (sent only when it changes).
    void SetStep(double seconds);
    /// `path` with each "**" spelt out as the names that lead to the node it finds now (found
    /// once a sitting), so that a press looks along one branch instead of through every fish
    /// and scale in the world; `path` itself while it finds nothing.
    std::string Exact(const std::string& path);
    /// Game seconds since start.
    double Clock();
    /// The game's world, for a reader that must look without a driver command (a benchmark).
    engine::World& World();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
    std::string error;
    std::set<std::string> missing;             // state fields this build does not have
    std::map<std::string, std::string> exact;  // Exact's answers
    double step = 0;                           // the frame time last set
};
