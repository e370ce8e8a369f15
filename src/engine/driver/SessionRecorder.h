#pragma once
// Writes a session's input as a driver script that replays it: every event the frames apply
// ("queue …"), the frame times ("dt …") and the frames between them, after a first line
// "#!PROGRAM OPTIONS" with the options the replay needs (seed, clock, window size…), which
// `--drive` reads back. A player's bug report becomes a script that reaches the same state.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class SessionRecorder {
public:
    /// Opens `file` and writes the header for the executable `program`; `Ok()` is false (with
    /// `Error()`) when it cannot. Records from the next frame of the current World until destroyed.
    SessionRecorder(const std::filesystem::path& file, const std::string& program, const std::string& replayOptions);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    bool Ok() const { return error.empty(); }
    const std::string& Error() const { return error; }

    /// One input event as a "queue …" line (also for tests).
    static std::string Line(const QueuedInput& input);

private:
    void OnInput(const QueuedInput& input);
    void OnFrameEnd();
    void Flush();

    std::ofstream out;
    std::string error;
    long long frames = 0;  // frames ended since the last line, all with frameDt
    float frameDt = 0;
    float writtenDt = -1;  // the last "dt" written
    int hook = 0;
};

}  // namespace engine
