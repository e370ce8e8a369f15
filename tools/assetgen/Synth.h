#pragma once
// Sound synthesis building blocks. Buffers are mono float samples at kSampleRate, nominally in
// -1..1; times and lengths are in seconds unless a name says samples.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

/// Number of samples in `seconds`, rounded to the nearest sample.
std::size_t SamplesFor(double seconds);

/// One partial of a tone: frequency ratio to the fundamental, relative amplitude, and how much
/// faster than the tone's decay it fades (1 = same).
struct Partial {
    double ratio = 1, amp = 1, decayFactor = 1;
};

/// A pitched sound: a sum of sine partials with an exponential pitch glide and an envelope of
/// linear attack, exponential decay and a short linear release at its end.
struct Tone {
    double start = 0;     ///< seconds from the buffer start
    double length = 0.3;  ///< seconds, release included
    double freq = 440;    ///< Hz at the start
    double freqEnd = 0;   ///< Hz at the end; 0 keeps freq
    double amp = 0.5;
    double attack = 0.005;
    double decay = 1e9;  ///< time constant of the exponential decay
    double release = 0.02;
    double vibratoHz = 0, vibratoDepth = 0;  ///< depth as a frequency ratio (0.01 = 1 %)
    std::vector<Partial> partials{{1, 1, 1}};
};

/// Band-limited noise: white noise through a resonant band-pass whose centre glides from freq to
/// freqEnd, with the same envelope shape as Tone.
struct NoiseBurst {
    double start = 0, length = 0.3;
    double amp = 0.5, attack = 0.005, decay = 1e9, release = 0.02;
    double freq = 1000, freqEnd = 0, q = 1.0;
    std::uint32_t seed = 1;
};

/// Adds the tone into buf, growing buf when the tone reaches past its end.
void AddTone(Buffer& buf, const Tone& tone);
/// Adds the noise burst into buf, growing buf when needed.
void AddNoise(Buffer& buf, const NoiseBurst& burst);

/// Largest absolute sample value.
float Peak(const Buffer& buf);

/// Scales buf so that its peak sits at peakDb dBFS (e.g. -1.5). A silent buffer stays silent.
void NormalisePeak(Buffer& buf, double peakDb);

/// Makes buf a seamless loop of loopSamples: whatever rings past the loop's end is folded back
/// over its start (as the next pass of the loop would hear it), then buf is cut to length.
void FoldLoop(Buffer& buf, std::size_t loopSamples);

/// Fades the first and last `seconds` of a one-shot sound so it starts and ends at silence.
void FadeEdges(Buffer& buf, double seconds);

/// Converts to 16-bit PCM with rounding; values beyond -1..1 saturate.
std::vector<std::int16_t> ToPcm16(const Buffer& buf);

}  // namespace assetgen
