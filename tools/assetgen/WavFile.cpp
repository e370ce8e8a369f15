/*
 * Builds and parses WAV data in memory: writing assembles the complete file in one string before
 * touching the disk, and reading loads the whole file, then walks its chunks by offset. The small
 * integer helpers fix the byte order as little-endian, whatever the host uses. The writer makes
 * mono only, while the reader accepts other channel counts and reports them.
 */
#include "WavFile.h"

#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
std::uint32_t Get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    // Works from the highest byte down; the unsigned char cast stops bytes of 0x80 and up from
    // sign-extending over the rest. Bytes 44 AC 00 00 give 44100.
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}
std::uint16_t Get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size omits the first 8 of the 44 header bytes: 100 samples make 200 data bytes, a
    // size of 236 and a file of 244.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
}

std::optional<WavData> ReadWav(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<WavData> {
        if (error) *error = file.string() + ": " + why;
        return std::nullopt;
    };
    std::ifstream f(file, std::ios::binary);
    if (!f) return fail("cannot open");
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return fail("not RIFF/WAVE");
    WavData wav;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= s.size()) {
        std::string id = s.substr(at, 4);
        std::uint32_t size = Get32(s, at + 4);
        std::size_t body = at + 8;
        if (body + size > s.size()) return fail("chunk '" + id + "' runs past the end");
        if (id == "fmt ") {
            // The bit depth occupies body bytes 14 and 15, so a chunk under 16 bytes cannot hold
            // it.
            if (size < 16 || Get16(s, body) != 1) return fail("not PCM");
            wav.channels = Get16(s, body + 2);
            wav.sampleRate = static_cast<int>(Get32(s, body + 4));
            wav.bitsPerSample = Get16(s, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return fail("data before fmt");
            if (wav.bitsPerSample != 16) return fail("not 16-bit");
            // Counts samples across all channels, so 400 bytes of stereo give 200 values, or 100
            // per channel.
            wav.samples.resize(size / 2);
            for (std::size_t i = 0; i < wav.samples.size(); ++i) {
                wav.samples[i] = static_cast<std::int16_t>(Get16(s, body + 2 * i));
            }
            return wav;
        }
        // Chunks start on even offsets, and the pad byte after an odd body is not in its size:
        // size 5 advances 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);
    }
    return fail("no data chunk");
}

}  // namespace assetgen
