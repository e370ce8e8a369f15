/*
 * Reads the options line that heads a recorded script and splits it into words, and quotes single
 * words for writing such a line.
 */
#include "engine/driver/ReplayOptions.h"

#include <fstream>

namespace engine {

std::vector<std::string> ReadReplayOptions(const std::filesystem::path& script, const std::string& program) {
    const std::string marker = "#!" + program + " ";
    std::ifstream in(script, std::ios::binary);
    std::string line;
    // The marker ends in a space, so a longer program name that shares the prefix does not match.
    if (!in || !std::getline(in, line) || line.rfind(marker, 0) != 0) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> words;
    std::string word;
    bool quoted = false, any = false;
    for (std::size_t i = marker.size(); i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
            // A pair of quotes with nothing between them still counts as a word and yields an
            // empty string.
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any) words.push_back(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.push_back(word);
    return words;
}

std::string QuoteOption(const std::string& word) {
    return word.find(' ') == std::string::npos ? word : "\"" + word + "\"";
}

}  // namespace engine
