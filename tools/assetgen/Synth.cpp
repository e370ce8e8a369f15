/*
 * Builds sounds by adding tones and noise bursts into a float buffer that grows on demand, so they
 * may overlap freely. Both generators use SamplesFor to turn seconds into positions and Envelope
 * to shape loudness. Folding and fading change the peak, so normalising belongs after them, and
 * ToPcm16 comes last because it clips at full scale.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Envelope(double t, double length, double attack, double decay, double release) {
    double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    e *= std::exp(-t / decay);
    double untilEnd = length - t;
    if (release > 0 && untilEnd < release) e *= std::max(0.0, untilEnd / release);
    return e;
}

void EnsureLength(Buffer& buf, std::size_t n) {
    if (buf.size() < n) buf.resize(n, 0.0f);
}

// RBJ band-pass (constant peak gain), recomputed when the centre moves.
class BandPass {
public:
    void Set(double freq, double q) {
        // The clamp holds the centre between 20 and 19845 Hz, below half the sample rate. Set
        // leaves the sample history alone, so the centre can move mid-burst without restarting the
        // filter.
        double w = kTwoPi * std::clamp(freq, 20.0, kSampleRate * 0.45) / kSampleRate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double Process(double x) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

private:
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

}  // namespace

std::size_t SamplesFor(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

void AddTone(Buffer& buf, const Tone& tone) {
    std::size_t first = SamplesFor(tone.start), count = SamplesFor(tone.length);
    EnsureLength(buf, first + count);
    double endFreq = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    // Gliding in the logarithm covers equal pitch intervals in equal times: 440 to 880 Hz passes
    // 622 Hz halfway, not 660. Equal ends give zero glide.
    double glide = std::log(endFreq / tone.freq);
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double f = tone.freq * std::exp(glide * t / tone.length);
        if (tone.vibratoDepth > 0) f *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
        double sum = 0;
        for (std::size_t k = 0; k < tone.partials.size(); ++k) {
            const Partial& p = tone.partials[k];
            // Accumulating phase keeps the wave continuous while the frequency changes. It
            // advances before the aliasing test, so a partial that drops back below the limit
            // resumes in step.
            phases[k] += kTwoPi * f * p.ratio / kSampleRate;
            if (f * p.ratio >= kSampleRate * 0.45) continue;  // keep clear of aliasing
            double e = Envelope(t, tone.length, tone.attack, tone.decay / p.decayFactor, tone.release);
            sum += p.amp * e * std::sin(phases[k]);
        }
        buf[first + i] += static_cast<float>(tone.amp * sum);
    }
}

void AddNoise(Buffer& buf, const NoiseBurst& burst) {
    std::size_t first = SamplesFor(burst.start), count = SamplesFor(burst.length);
    EnsureLength(buf, first + count);
    double endFreq = burst.freqEnd > 0 ? burst.freqEnd : burst.freq;
    double glide = std::log(endFreq / burst.freq);
    // xorshift can't leave state 0, so a zero seed is replaced.
    std::uint32_t state = burst.seed ? burst.seed : 1;
    BandPass filter;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // Retuning every 32 samples (about 0.7 ms) saves work; i = 0 qualifies, so the filter is
        // set before its first sample.
        if (i % 32 == 0) filter.Set(burst.freq * std::exp(glide * t / burst.length), burst.q);
        state ^= state << 13;  // xorshift32
        state ^= state >> 17;
        state ^= state << 5;
        double white = static_cast<double>(state) / 2147483648.0 - 1.0;
        double e = Envelope(t, burst.length, burst.attack, burst.decay, burst.release);
        buf[first + i] += static_cast<float>(burst.amp * e * filter.Process(white));
    }
}

float Peak(const Buffer& buf) {
    float peak = 0;
    for (float s : buf) peak = std::max(peak, std::fabs(s));
    return peak;
}

void NormalisePeak(Buffer& buf, double peakDb) {
    float peak = Peak(buf);
    if (peak <= 0) return;
    // For example -1.5 dB is 0.841 of full scale, so a peak of 0.5 gets a gain of about 1.68.
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (float& s : buf) s = static_cast<float>(s * gain);
}

void FoldLoop(Buffer& buf, std::size_t loopSamples) {
    EnsureLength(buf, loopSamples);
    // The modulo lets a tail longer than the loop wrap repeatedly: with 100 loop samples, sample
    // 250 lands on 50.
    for (std::size_t i = loopSamples; i < buf.size(); ++i) buf[i % loopSamples] += buf[i];
    buf.resize(loopSamples);
}

void FadeEdges(Buffer& buf, double seconds) {
    // Capping at half the buffer keeps the two ramps from overlapping in very short sounds.
    std::size_t n = std::min(SamplesFor(seconds), buf.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(n);
        buf[i] *= k;
        buf[buf.size() - 1 - i] *= k;
    }
}

std::vector<std::int16_t> ToPcm16(const Buffer& buf) {
    std::vector<std::int16_t> out(buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i) {
        // Scaling by 32767 on both sides maps -1 to -32767, so positive and negative peaks stay
        // symmetrical.
        double v = std::clamp(static_cast<double>(buf[i]), -1.0, 1.0) * 32767.0;
        out[i] = static_cast<std::int16_t>(std::lround(v));
    }
    return out;
}

}  // namespace assetgen
