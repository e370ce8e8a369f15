/*
 * Gives audio tests real WAV files and a sound device that needs no hardware. SetUp writes the
 * clips, points Resources at them and starts collecting log lines before it opens the device;
 * TearDown closes the device first and deletes the files last. Tests then start sounds through
 * Audio and inspect the voices that SoundingOn returns, using WaitUntil or SleepSeconds where a
 * clip has to run out.
 */
#pragma once
// A world with the sound service open on the dummy driver and an assets root in a temp folder
// holding two generated clips: "Audio/Tone" (2 s) and "Audio/Blip" (0.05 s).
#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

// 16-bit mono PCM with a 440 Hz tone, header written by hand.
inline void WriteToneWav(const std::filesystem::path& file, double seconds, int rate = 44100) {
    // 2 s at 44100 Hz is 88200 samples, or 176400 bytes at two bytes each.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::string out;
    // WAV numbers are little-endian; writing the low byte first gives that on any host.
    auto u16 = [&](std::uint32_t v) {
        out += char(v & 0xff);
        out += char((v >> 8) & 0xff);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    u32(36 + dataBytes);
    out += "WAVE";
    out += "fmt ";
    // The 16 format bytes: PCM, one channel, sample rate, bytes per second, bytes per sample
    // frame, bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * i / rate))));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << out;
}

// The dummy device consumes samples in real time, so endings are awaited on the wall clock.
template <typename F>
bool WaitUntil(F done, double seconds = 5) {
    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        SDL_Delay(10);
    }
    return true;
}

inline void SleepSeconds(double seconds) { SDL_Delay(static_cast<Uint32>(seconds * 1000)); }

class AudioTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        static int serial = 0;
        // The process id separates test programs running at once, the serial separates tests
        // within one.
        root = std::filesystem::temp_directory_path() /
               ("kelpmoor-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(root);
        WriteToneWav(root / "Audio/Tone.wav", 2.0);
        WriteToneWav(root / "Audio/Blip.wav", 0.05);
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(root);
        engine::Log::SetQuiet(true);
        // Listening starts before Init so that messages from opening the device are caught too.
        listener =
            engine::Log::AddListener([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        ASSERT_TRUE(engine::Audio::Init()) << "the dummy sound driver should open";
    }
    void TearDown() override {
        engine::Audio::Shutdown();
        engine::Log::RemoveListener(listener);
        engine::Log::SetQuiet(false);
        engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& key) {
        return engine::Resources::Load<engine::AudioClip>(key);
    }
    int LogLinesWith(const std::string& text) const {
        int n = 0;
        // Counts matching lines, not occurrences: a line containing the text twice adds 1.
        for (const auto& l : logLines) n += l.find(text) != std::string::npos;
        return n;
    }
    // Returns copies taken at this moment, so call it again after changing a volume.
    static std::vector<engine::SoundingVoice> SoundingOn(engine::AudioChannel channel) {
        std::vector<engine::SoundingVoice> out;
        for (auto& v : engine::Audio::Sounding())
            if (v.channel == channel) out.push_back(v);
        return out;
    }

    std::filesystem::path root;
    std::filesystem::path previousRoot;
    std::vector<std::string> logLines;
    int listener = 0;
};

// Mixer levels are steps of 1/128.
constexpr float kLevelStep = 1.0f / 128;
