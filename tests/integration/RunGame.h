#pragma once
// Runs the real executable headless under a driver script, in a fresh data folder.
#include <filesystem>
#include <string>
#include <vector>

struct GameRun {
    int exitCode = -1;
    std::vector<std::string> answers;  // stdout, one line per driver command
    std::string log;                   // stderr
};

/// A driver script whose lines may carry labels, so that a test reads an answer by what it
/// asked rather than by its position.
class DriverScript {
public:
    /// Appends one command; a non-empty `label` names its answer. A line that is only a
    /// comment ("# ...") or blank is passed over by the driver and answers nothing.
    DriverScript& Line(const std::string& command, const std::string& label = {});
    std::string Text() const;
    /// The lines that answer, one answer each, when the run goes to the end.
    std::size_t Lines() const;
    /// The labels given, in script order.
    std::vector<std::string> Labels() const;
    /// The answer to the line labelled `label`; empty (and a failed expectation) when the
    /// label is unknown or the run ended before that line.
    std::string Answer(const GameRun& run, const std::string& label) const;

private:
    std::vector<std::pair<std::string, std::string>> lines;  // command, label
};

class GameSandbox {
public:
    GameSandbox();
    ~GameSandbox();
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    /// `script` is fed as the driver file; `extraArgs` go on the command line as they are.
    GameRun Run(const std::string& script, const std::string& extraArgs = "") const;
    /// Writes the record `json` as the local save, with the game's own save tool.
    void ImportRecord(const std::string& json) const;
    const std::filesystem::path& DataDir() const { return dataDir; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    std::filesystem::path dataDir;
};
