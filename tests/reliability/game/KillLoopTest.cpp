// The real game, killed with SIGKILL at random moments and right after a save's temporary file
// or backup link appears, again and again in one data folder: every restart must find a record
// that decodes and equals one of the states the game saved, never a damaged or lost one.
// KELPMOOR_KILL_LOOPS sets the number of runs (30 by default; scripts/kill-loop.sh N).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AppFolders.h"
#include "save/RecordFile.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* SavedMark = "保存内容：";

int Loops() {
    const char* text = std::getenv("KELPMOOR_KILL_LOOPS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 30;
}

// Casts back to back, far more than one run lives to play.
std::string Script() {
    std::string s = "until MainView/mainPanel/action timeout 10\nwait 0.3\n";
    for (int i = 0; i < 300; ++i) {
        s += "click MainView/mainPanel/editorPanel/ClickClearFish\n"
             "click MainView/mainPanel/editorPanel/ClickAddBait\n"
             "click MainView/mainPanel/action\n"
             "until Canvas/ResultView/**/btnOK timeout 180\n"
             "click Canvas/ResultView/**/btnOK\n"
             "wait 0.2\n";
    }
    return s;
}

pid_t Start(const fs::path& data, const fs::path& script, const fs::path& log, int seed) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(err, 2);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string seedText = std::to_string(seed);
    execl(KELPMOOR_EXECUTABLE, KELPMOOR_EXECUTABLE, "--headless", "--debug", "--seed", seedText.c_str(), "--data-dir",
          data.c_str(), "--drive", script.c_str(), "--clock", "2026-03-01 08:00:00", static_cast<char*>(nullptr));
    _exit(127);
}

bool Present(const fs::path& folder, std::string_view part) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().find(part) != std::string::npos) return true;
    }
    return false;
}

// Every record the run logged before writing it.
void CollectSaved(const fs::path& log, std::set<std::string>& saved, std::string& errors) {
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        if (const auto at = line.find(SavedMark); at != std::string::npos)
            saved.insert(line.substr(at + std::string(SavedMark).size()));
        if (line.find("[error]") != std::string::npos) errors += line + "\n";
    }
}

TEST(KillLoop, EveryRestartFindsOneOfTheSavedStates) {
    const fs::path folder = fs::temp_directory_path() / ("kelpmoor-kill-" + std::to_string(getpid()));
    const fs::path data = folder / "data";
    fs::create_directories(data);
    const fs::path script = folder / "script.txt";
    std::ofstream(script) << Script();
    engine::Log::SetQuiet(true);
    engine::AppFolders::SetPersistentDataPath(data);

    std::mt19937 random(20261224);
    std::set<std::string> saved;
    int killedAtSave = 0, killedAtLink = 0;
    bool found = false;
    const int loops = Loops();
    for (int run = 0; run < loops; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path log = folder / ("run-" + std::to_string(run) + ".log");
        const pid_t pid = Start(data, script, log, run);
        ASSERT_GT(pid, 0);
        // A third of the runs die at a random moment, a third as a save's temporary file shows
        // up, a third as the backup link does.
        const int kind = run % 3;
        const auto deadline = Clock::now() + std::chrono::milliseconds(kind == 0 ? 300 + random() % 2500 : 8000);
        const char* watched = kind == 1 ? ".gamedata_local.dt.tmp-" : "gamedata_local.dt.bak.tmp";
        while (Clock::now() < deadline) {
            if (kind != 0 && Present(data, watched)) {
                (kind == 1 ? killedAtSave : killedAtLink)++;
                break;
            }
            if (kind == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended on its own; see " << log;

        std::string errors;
        CollectSaved(log, saved, errors);
        EXPECT_EQ(errors, "") << log;
        EXPECT_FALSE(Present(data, ".bad")) << "a save was found damaged";
        RecordFile file("gamedata_local.dt");
        const RecordFile::Loaded loaded = file.Load();
        EXPECT_FALSE(loaded.damaged);
        EXPECT_FALSE(loaded.unreadable) << loaded.error;
        // Until a first save completes there is nothing to find; from then on there always is.
        if (!loaded.record) {
            EXPECT_FALSE(found) << "the record found before is gone";
            continue;
        }
        found = true;
        EXPECT_TRUE(saved.count(loaded.record->ToJsonText())) << "not a state the game saved: " << loaded.text;
    }
    EXPECT_GT(saved.size(), static_cast<std::size_t>(loops / 3)) << "too few saves to prove anything";
    std::cerr << "kill loop: " << loops << " runs, " << saved.size() << " states saved, " << killedAtSave
              << " kills at a save's temporary file, " << killedAtLink << " at the backup link\n";

    // A last start sweeps what the interrupted saves left and loads the record without a word.
    const fs::path log = folder / "last.log";
    std::ofstream(script) << "until MainView timeout 10\nquit\n";
    const pid_t pid = Start(data, script, log, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string errors;
    CollectSaved(log, saved, errors);
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(Present(data, ".tmp"));

    engine::AppFolders::SetPersistentDataPath({});
    engine::Log::SetQuiet(false);
    fs::remove_all(folder);
}

}  // namespace
