#pragma once
// Mono 16-bit PCM RIFF/WAVE files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;  ///< interleaved
};

/// Writes samples as a mono 16-bit PCM WAV at sampleRate, creating folders. Throws std::runtime_error.
void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);

/// Reads a 16-bit PCM WAV. Returns nullopt and sets *error when the file is not one.
std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string* error);

}  // namespace assetgen
