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

class GameSandbox {
public:
    GameSandbox();
    ~GameSandbox();
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    /// `script` is fed as the driver file; `extraArgs` go on the command line as they are.
    GameRun Run(const std::string& script, const std::string& extraArgs = "") const;
    const std::filesystem::path& DataDir() const { return dataDir; }
    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
    std::filesystem::path dataDir;
};
