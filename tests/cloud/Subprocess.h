#pragma once
// A child process with a pipe to its standard input and one from its standard output (its
// standard error goes to a file), for the tests that drive the real executables.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Subprocess {
public:
    /// Starts `argv[0]` with `argv` and the extra environment `env` ("NAME=value").
    Subprocess(const std::vector<std::string>& argv, const std::filesystem::path& stderrFile,
               const std::vector<std::string>& env = {});
    ~Subprocess();
    Subprocess(const Subprocess&) = delete;
    Subprocess& operator=(const Subprocess&) = delete;

    void WriteLine(const std::string& line);
    /// The next line of its output, or nullopt when none comes within `timeout` (or it ended).
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    /// Sends `signal` and waits for the end; the exit status as waitpid gives it.
    int Kill(int signal);
    /// Waits for the end by itself; the exit code, or -1 when it did not end within `timeout`.
    int Wait(std::chrono::milliseconds timeout);

private:
    pid_t pid = -1;
    int in = -1, out = -1;
    std::string buffer;
    bool ended = false;
    int status = 0;
};
