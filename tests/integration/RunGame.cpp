/*
 * Starts the game through the shell with a script file and turns what it printed into answers a
 * test can look up by label. A sandbox owns one temporary folder for its whole life, so a later
 * run finds the save an earlier one left. The script side counts only commands that answer, which
 * keeps its lines in step with the lines of stdout.
 */
#include "RunGame.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

// The driver passes over a line that is blank or only a comment without an answer.
bool Answers(const std::string& command) {
    const auto start = command.find_first_not_of(" \t");
    return start != std::string::npos && command[start] != '#';
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

GameSandbox::GameSandbox() {
    std::random_device rd;
    folder = std::filesystem::temp_directory_path() / ("kelpmoor-it-" + std::to_string(rd()));
    dataDir = folder / "data";
    std::filesystem::create_directories(dataDir);
}

GameSandbox::~GameSandbox() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

GameRun GameSandbox::Run(const std::string& script, const std::string& extraArgs) const {
    const auto scriptFile = folder / "script.txt";
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the game opens it.
    std::ofstream(scriptFile) << script;
    const auto out = folder / "stdout.txt", err = folder / "stderr.txt";
    // Paths are quoted for the shell, but extraArgs goes in raw, so a caller must quote values
    // with spaces itself.
    const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + KELPMOOR_EXECUTABLE +
                            "' --headless --data-dir '" + dataDir.string() + "' --drive '" + scriptFile.string() +
                            "' " + extraArgs + " > '" + out.string() + "' 2> '" + err.string() + "' < /dev/null";
    const int status = std::system(cmd.c_str());
    GameRun run;
    // system returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768. A
    // shell that did not exit normally gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(ReadAll(out));
    for (std::string line; std::getline(lines, line);) run.answers.push_back(line);
    run.log = ReadAll(err);
    return run;
}

void GameSandbox::ImportRecord(const std::string& json) const {
    const auto tool = std::filesystem::path(KELPMOOR_EXECUTABLE).parent_path() / "kelpmoor-save";
    const auto record = folder / "record.json";
    std::ofstream(record) << json;
    const std::string command = "'" + tool.string() + "' import '" + record.string() + "' '" +
                                (dataDir / "gamedata_local.dt").string() + "' >/dev/null";
    // A failed ASSERT returns from this function only, so the caller carries on without the
    // imported save.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

DriverScript& DriverScript::Line(const std::string& command, const std::string& label) {
    lines.emplace_back(command, label);
    return *this;
}

std::vector<std::string> DriverScript::Labels() const {
    std::vector<std::string> labels;
    for (const auto& [command, label] : lines)
        if (!label.empty()) labels.push_back(label);
    return labels;
}

std::string DriverScript::Text() const {
    std::string text;
    for (const auto& [command, label] : lines) text += command + "\n";
    return text;
}

std::size_t DriverScript::Lines() const {
    std::size_t answering = 0;
    for (const auto& [command, label] : lines) answering += Answers(command);
    return answering;
}

// Counts the answering lines before the label: after a comment line and "wait 1", a labelled
// "state" reads answers[1]. With a repeated label the first one wins. Failures are recorded
// without ending the test, and the caller gets an empty string.
std::string DriverScript::Answer(const GameRun& run, const std::string& label) const {
    std::size_t answer = 0;  // the answer of the line at hand, counted from the script's start
    for (const auto& [command, lineLabel] : lines) {
        if (lineLabel != label) {
            answer += Answers(command);
            continue;
        }
        if (!Answers(command)) {
            ADD_FAILURE() << "the line labelled " << label << " answers nothing: " << command;
            return {};
        }
        if (answer < run.answers.size()) return run.answers[answer];
        ADD_FAILURE() << "the run ended before the line labelled " << label << "\n" << run.log;
        return {};
    }
    ADD_FAILURE() << "no line labelled " << label;
    return {};
}
