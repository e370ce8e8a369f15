// The two music loops. Every note sits on an exact sample grid (beats are whole samples), and
// whatever rings past the last bar is folded back over the first by the finishing step, so the
// loop has no seam to hear.
#include <cmath>

#include "SoundRecipes.h"

namespace assetgen {
namespace {

struct Chord {
    int root;      // MIDI note of the bass
    int tones[3];  // MIDI notes of the pad
};

// kPad and kBass serve both loops, so a change to them alters both; kMarimba is used only in
// AboveWater and kGlass only in UnderWater.
const std::vector<Partial> kMarimba{{1, 1, 1}, {4, 0.3, 3}, {10, 0.06, 6}};
const std::vector<Partial> kPad{{1, 1, 1}, {2, 0.3, 1}, {3, 0.1, 1}};
const std::vector<Partial> kBass{{1, 1, 1}, {2, 0.45, 1.5}, {3, 0.15, 2}};
const std::vector<Partial> kGlass{{1, 1, 1}, {2, 0.25, 2}, {3.01, 0.1, 3}};

// Plays each tone twice, the second copy 0.4% sharp, so that the pair beats slowly: 220 Hz against
// 220.88 Hz gives 0.88 beats a second. amp is per voice, and a chord has six voices. Each tone is
// longer than the chord by release, so it rings into the next bar.
void PadChord(Buffer& b, const Chord& c, double start, double length, double attack, double release, double amp) {
    for (int tone : c.tones) {
        for (double detune : {1.0, 1.004}) {
            AddTone(b, {.start = start,
                        .length = length + release,
                        .freq = NoteHz(tone) * detune,
                        .amp = amp,
                        .attack = attack,
                        .release = release,
                        .vibratoHz = 4.5,
                        .vibratoDepth = 0.002,
                        .partials = kPad});
        }
    }
}

// Calm deck music: 100 BPM, eight bars, marimba over a pad, bass and a soft shaker.
constexpr int kAboveBeat = 26460;  // samples per beat at 100 BPM
// Eight bars of four beats are 846720 samples, or 19.2 s at the 44100 samples per second that
// 26460 per beat implies. The tables below hold one row per bar; raising this without adding rows
// gives zero-filled bars.
constexpr int kAboveBars = 8;

// The length argument is ignored because the bar count fixes the loop. Each pass of the bar loop
// adds pad, bass, melody and shaker to one buffer; the noise bed is added last.
Buffer AboveWater(double) {
    const Chord chords[kAboveBars] = {{48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}},
                                      {48, {60, 64, 67}}, {40, {55, 59, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    // Eighth notes per bar, 0 = rest.
    const int melody[kAboveBars][8] = {{72, 0, 76, 79, 76, 0, 74, 72}, {69, 0, 72, 76, 74, 72, 69, 0},
                                       {69, 72, 0, 77, 76, 74, 72, 0}, {71, 0, 74, 79, 76, 74, 0, 0},
                                       {72, 76, 79, 84, 79, 0, 76, 0}, {76, 0, 79, 83, 79, 76, 74, 0},
                                       {77, 0, 76, 74, 72, 0, 69, 72}, {74, 0, 71, 67, 74, 0, 0, 0}};
    const double beat = static_cast<double>(kAboveBeat) / kSampleRate, bar = beat * 4;
    Buffer b;
    for (int i = 0; i < kAboveBars; ++i) {
        double t0 = i * bar;
        PadChord(b, chords[i], t0, bar, 0.4, 0.8, 0.035);
        // Bass falls on the first and third beats. Each note lasts 0.96 s, so it is over before
        // the next one starts 1.2 s later.
        for (int beatNo : {0, 2}) {
            AddTone(b, {.start = t0 + beatNo * beat,
                        .length = beat * 1.6,
                        .freq = NoteHz(chords[i].root),
                        .amp = 0.22,
                        .attack = 0.008,
                        .decay = 0.5,
                        .release = 0.1,
                        .partials = kBass});
        }
        for (int e = 0; e < 8; ++e) {
            if (melody[i][e] == 0) continue;
            AddTone(b, {.start = t0 + e * beat / 2,
                        .length = 0.9,
                        .freq = NoteHz(melody[i][e]),
                        .amp = 0.2,
                        .attack = 0.002,
                        .decay = 0.3,
                        .release = 0.2,
                        .partials = kMarimba});
        }
        // Odd e, the off-beat, is twice as loud. The seeds 200 to 207 repeat in each bar.
        for (int e = 0; e < 8; ++e) {
            AddNoise(b, {.start = t0 + e * beat / 2,
                         .length = 0.06,
                         .amp = e % 2 ? 0.05 : 0.025,
                         .attack = 0.002,
                         .decay = 0.018,
                         .freq = 8000,
                         .q = 1.2,
                         .seed = static_cast<std::uint32_t>(200 + e)});
        }
    }
    // Sea bed under everything; its fades cross over the seam once folded.
    double loop = bar * kAboveBars, fade = 1.0;
    // The noise lasts 20.2 s in a 19.2 s loop: the extra second is its fade-out, which lands on
    // the fade-in when folded.
    AddNoise(b,
             {.length = loop + fade, .amp = 0.05, .attack = fade, .release = fade, .freq = 450, .q = 0.5, .seed = 299});
    return b;
}

// Dreamy underwater music: 72 BPM, eight bars of slow pad, glassy drops with echoes, bubbles.
constexpr int kUnderBeat = 36750;  // samples per beat at 72 BPM
constexpr int kUnderBars = 8;

Buffer UnderWater(double) {
    const Chord chords[kUnderBars] = {{45, {57, 60, 64}}, {41, {57, 60, 64}}, {48, {55, 60, 64}}, {43, {55, 59, 62}},
                                      {45, {57, 60, 64}}, {41, {57, 60, 65}}, {38, {57, 62, 65}}, {40, {55, 59, 64}}};
    // Two drops per bar: (beat, note).
    const double drops[kUnderBars][2][2] = {{{0, 76}, {2.5, 81}}, {{0.5, 77}, {2, 72}}, {{0, 79}, {2.5, 76}},
                                            {{0.5, 74}, {2, 79}}, {{0, 81}, {2.5, 76}}, {{0.5, 77}, {2, 81}},
                                            {{0, 74}, {2.5, 77}}, {{0.5, 71}, {2, 76}}};
    const double beat = static_cast<double>(kUnderBeat) / kSampleRate, bar = beat * 4;
    Buffer b;
    // The fixed start value gives the same bubbles in each run. The order of next() calls matters:
    // an extra call shifts all later bubbles.
    std::uint32_t rnd = 77;
    auto next = [&rnd] {
        rnd = rnd * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, and dividing by 2^24 gives a value in [0, 1).
        return (rnd >> 8) / 16777216.0;
    };
    for (int i = 0; i < kUnderBars; ++i) {
        double t0 = i * bar;
        PadChord(b, chords[i], t0, bar, 1.2, 1.6, 0.03);
        // One held note per bar, twelve semitones below the root: 45 sounds as 33.
        AddTone(b, {.start = t0,
                    .length = bar + 1.0,
                    .freq = NoteHz(chords[i].root - 12),
                    .amp = 0.14,
                    .attack = 0.6,
                    .release = 1.0,
                    .partials = kBass});
        for (const auto& drop : drops[i]) {
            // Echoes follow 0.75 beats apart at 0.45 times the previous level: 0.22, 0.099, about
            // 0.045. A drop on beat 2.5 repeats at 3.25 and 4, the last one falling on the next
            // bar's first beat.
            for (int echo = 0; echo < 3; ++echo) {
                AddTone(b, {.start = t0 + (drop[0] + 0.75 * echo) * beat,
                            .length = 1.6,
                            .freq = NoteHz(drop[1]),
                            .amp = 0.22 * std::pow(0.45, echo),
                            .attack = 0.004,
                            .decay = 0.5,
                            .release = 0.3,
                            .partials = kGlass});
            }
        }
        for (int k = 0; k < 5; ++k) {
            // Pitch starts between 700 and 1600 Hz and glides to 1.8 times that, so 1000 Hz ends
            // at 1800 Hz.
            double f = 700 + 900 * next();
            AddTone(b, {.start = t0 + bar * next(),
                        .length = 0.07,
                        .freq = f,
                        .freqEnd = f * 1.8,
                        .amp = 0.05,
                        .attack = 0.004,
                        .decay = 0.02});
        }
    }
    double loop = bar * kUnderBars, fade = 1.5;
    AddNoise(b,
             {.length = loop + fade, .amp = 0.08, .attack = fade, .release = fade, .freq = 260, .q = 0.6, .seed = 399});
    return b;
}

}  // namespace

// Each length, 19.2 s and about 26.67 s, uses the same beat and bar constants as its render
// function. The two have to agree, or the tail would fold back off the beat grid.
void AddMusicRecipes(RecipeTable& table) {
    table["music_above"] = {static_cast<double>(kAboveBeat) * 4 * kAboveBars / kSampleRate, true, -3.0, AboveWater};
    table["music_under"] = {static_cast<double>(kUnderBeat) * 4 * kUnderBars / kSampleRate, true, -3.0, UnderWater};
}

}  // namespace assetgen
