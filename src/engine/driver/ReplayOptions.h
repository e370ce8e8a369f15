#pragma once
// The options line of a recorded session: a driver script may begin with "#!PROGRAM OPTIONS",
// the command-line options its replay needs (seed, clock, window size…) for the executable
// PROGRAM. For the driver the line is a comment; the executable reads it before its own
// options, which win.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The options of `script`'s first line for `program`, split as a shell would (double quotes
/// group words); empty when the file has no such line or cannot be read.
std::vector<std::string> ReadReplayOptions(const std::filesystem::path& script, const std::string& program);

/// `word` ready for an options line: quoted when it holds a space.
std::string QuoteOption(const std::string& word);

}  // namespace engine
