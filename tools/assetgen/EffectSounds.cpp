// Short sound effects. Each recipe lays its parts out over the requested length, so a manifest
// line may ask for a longer or shorter copy (k = requested / natural length).
#include <cmath>

#include "SoundRecipes.h"

namespace assetgen {
namespace {

// Little rising blips that read as bubbles.
void Bubbles(Buffer& b, double start, double span, int count, double amp, std::uint32_t seed) {
    // The generator state is local and starts from the seed, so the same call always places the
    // same bubbles.
    std::uint32_t s = seed;
    auto next = [&s] {
        // Unsigned overflow gives the modulo 2^32. Dropping the low 8 bits, the least random ones
        // in this kind of generator, leaves 24 bits, and dividing by 2^24 gives a value from 0 up
        // to but not including 1.
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    // Each bubble gets a slot of span / count and starts in the first half of it, so the bubbles
    // keep their order yet sound irregular. With a span of 0.4 and 5 bubbles the slots are 0.08 s
    // wide, and the third starts 0.16 to 0.20 s after start.
    for (int i = 0; i < count; ++i) {
        // Each bubble draws three numbers: pitch, start and loudness. Braced initialisers are
        // evaluated in order, so the sequence is fixed, and adding or moving a draw changes the
        // bubbles that follow.
        double f = 500 + 700 * next();
        AddTone(b, {.start = start + span * i / count + span / count * 0.5 * next(),
                    .length = 0.06,
                    .freq = f,
                    .freqEnd = f * 1.9,
                    .amp = amp * (0.6 + 0.4 * next()),
                    .attack = 0.004,
                    .decay = 0.02});
    }
}

Buffer SplashIn(double seconds) {
    // k is 1 at the natural length, so this divisor has to match the seconds given for the recipe
    // in AddEffectRecipes. A request for 1.4 s makes k = 2 and doubles the times multiplied by it;
    // the same holds for the other recipes that use k.
    double k = seconds / 0.7;
    Buffer b;
    // The attack stays at 4 ms whatever k is, so a stretched splash still begins with a sharp hit
    // while its body and decay lengthen.
    AddNoise(b, {.length = 0.45 * k,
                 .amp = 0.9,
                 .attack = 0.004,
                 .decay = 0.12 * k,
                 .freq = 3200,
                 .freqEnd = 700,
                 .q = 0.8,
                 .seed = 11});
    AddTone(b, {.length = 0.25 * k, .freq = 260, .freqEnd = 80, .amp = 0.45, .attack = 0.003, .decay = 0.06 * k});
    // Only the spacing of the bubbles scales, not their length of 0.06 s. At k = 1 the last one
    // starts before 0.54 s and is over by 0.60 s, inside the 0.7 s.
    Bubbles(b, 0.18 * k, 0.4 * k, 5, 0.18, 3);
    return b;
}

Buffer SplashOut(double seconds) {
    double k = seconds / 0.55;
    Buffer b;
    // The reverse of SplashIn: the noise sweeps upwards, and its attack scales with k, so it
    // swells where the other one strikes.
    AddNoise(b, {.length = 0.35 * k,
                 .amp = 0.8,
                 .attack = 0.07 * k,
                 .decay = 0.1 * k,
                 .freq = 700,
                 .freqEnd = 3500,
                 .q = 0.9,
                 .seed = 12});
    // Drips falling back.
    for (int i = 0; i < 4; ++i) {
        // The drips start at 0.20, 0.28, 0.36 and 0.44 s times k, at 1500, 1280, 1060 and 840 Hz,
        // and each slides up to 1.6 times its pitch.
        double f = 1500 - 220 * i;
        AddTone(b, {.start = (0.2 + 0.08 * i) * k,
                    .length = 0.07,
                    .freq = f,
                    .freqEnd = f * 1.6,
                    .amp = 0.22,
                    .attack = 0.002,
                    .decay = 0.02});
    }
    return b;
}

Buffer FishHit(double seconds) {
    double k = seconds / 0.3;
    Buffer b;
    AddTone(b, {.length = 0.2 * k, .freq = 190, .freqEnd = 70, .amp = 0.8, .attack = 0.002, .decay = 0.06 * k});
    // The contact noise has fixed times, so a longer copy stretches the thud around it but keeps
    // the impact short.
    AddNoise(b, {.length = 0.05, .amp = 0.6, .attack = 0.001, .decay = 0.015, .freq = 2600, .q = 1.2, .seed = 21});
    // The wavering chirp trails the thud by 20 ms at any length, as its start is not scaled.
    AddTone(b, {.start = 0.02,
                .length = 0.2 * k,
                .freq = 620,
                .freqEnd = 880,
                .amp = 0.18,
                .attack = 0.004,
                .decay = 0.06 * k,
                .vibratoHz = 28,
                .vibratoDepth = 0.03});
    return b;
}

Buffer UiClick(double seconds) {
    double k = seconds / 0.09;
    Buffer b;
    AddTone(b, {.length = 0.08 * k,
                .freq = 1500,
                .freqEnd = 900,
                .amp = 0.7,
                .attack = 0.001,
                .decay = 0.018 * k,
                .partials = {{1, 1, 1}, {2, 0.3, 2}}});
    // This tick of 12 ms ignores k, which keeps the onset crisp in a longer click.
    AddNoise(b, {.length = 0.012, .amp = 0.3, .attack = 0.0005, .decay = 0.004, .freq = 5000, .q = 1, .seed = 31});
    return b;
}

Buffer ShopOpen(double seconds) {
    double k = seconds / 0.7;
    Buffer b;
    const double notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        // The notes start 0.07 s apart but last 0.45 s, so they ring together as a chord. At k = 1
        // the last one ends at 0.21 + 0.45 = 0.66 s, inside the 0.7 s.
        AddTone(b, {.start = 0.07 * i * k,
                    .length = 0.45 * k,
                    .freq = NoteHz(notes[i]),
                    .amp = 0.35,
                    .attack = 0.002,
                    .decay = 0.16 * k,
                    .partials = {{1, 1, 1}, {4, 0.25, 3}, {2.76, 0.1, 2}}});
    }
    // The high noise comes in at 0.2 * k, just ahead of the last note at 0.21 * k, and its slower
    // attack keeps it from sounding like a fifth strike.
    AddNoise(b, {.start = 0.2 * k,
                 .length = 0.4 * k,
                 .amp = 0.15,
                 .attack = 0.05,
                 .decay = 0.12 * k,
                 .freq = 8000,
                 .q = 2,
                 .seed = 41});
    return b;
}

Buffer PopOff(double seconds) {
    double k = seconds / 0.16;
    Buffer b;
    // The pop lies in the quick upward slide from 380 to 1300 Hz; the noise after it only adds a
    // tick of fixed length at the front.
    AddTone(b, {.length = 0.12 * k, .freq = 380, .freqEnd = 1300, .amp = 0.8, .attack = 0.002, .decay = 0.035 * k});
    AddNoise(b, {.length = 0.02, .amp = 0.25, .attack = 0.001, .decay = 0.006, .freq = 3000, .q = 1.5, .seed = 51});
    return b;
}

Buffer Crack(double seconds) {
    double k = seconds / 0.35;
    Buffer b;
    // The gaps widen from 25 to 35 to 50 ms, so the hits sound like splintering and not like a
    // steady rattle.
    const double hits[] = {0.0, 0.025, 0.06, 0.11};
    for (int i = 0; i < 4; ++i) {
        // Each hit is weaker and duller than the one before: the amplitude falls from 0.9 to 0.45
        // and the frequency from 3200 to 2000 Hz. Separate seeds keep the bursts from repeating
        // the same noise.
        AddNoise(b, {.start = hits[i] * k,
                     .length = 0.06,
                     .amp = 0.9 - 0.15 * i,
                     .attack = 0.0005,
                     .decay = 0.012,
                     .freq = 3200.0 - 400 * i,
                     .q = 2.5,
                     .seed = 61u + i});
    }
    // A longer, low layer under the hits gives the crack its body; it starts with the first hit
    // and outlasts the last.
    AddNoise(b, {.length = 0.3 * k, .amp = 0.5, .attack = 0.001, .decay = 0.07 * k, .freq = 450, .q = 1, .seed = 66});
    return b;
}

Buffer Scrape(double seconds) {
    double k = seconds / 0.22;
    Buffer b;
    for (int i = 0; i < 6; ++i) {
        // The bursts start 22 ms apart but last 50 ms, so they overlap into one rough stroke. At k
        // = 1 the last runs from 0.11 to 0.16 s, still above the 0.2 s noise bed added after the
        // loop.
        AddNoise(b, {.start = 0.022 * i * k,
                     .length = 0.05 * k,
                     .amp = 0.55 * (1 - 0.1 * i),
                     .attack = 0.004,
                     .decay = 0.02 * k,
                     .freq = 3800.0 - 150 * i,
                     .q = 2.2,
                     .seed = 71u + i});
    }
    AddNoise(b, {.length = 0.2 * k, .amp = 0.3, .attack = 0.01, .decay = 0.07 * k, .freq = 1800, .q = 1.2, .seed = 79});
    return b;
}

Buffer Knife(double seconds) {
    double k = seconds / 0.25;
    Buffer b;
    // The upward sweep and an attack that scales with k make a swish with no hard start.
    AddNoise(b, {.length = 0.24 * k,
                 .amp = 0.9,
                 .attack = 0.07 * k,
                 .decay = 0.08 * k,
                 .freq = 1400,
                 .freqEnd = 5200,
                 .q = 3,
                 .seed = 81});
    // A faint high ring inside the swish: at k = 1 it runs from 0.05 to 0.20 s, while the noise
    // lasts until 0.24 s.
    AddTone(b, {.start = 0.05 * k,
                .length = 0.15 * k,
                .freq = 4200,
                .freqEnd = 5200,
                .amp = 0.05,
                .attack = 0.04 * k,
                .decay = 0.05 * k});
    return b;
}

Buffer Bell(double seconds) {
    double k = seconds / 1.4;
    Buffer b;
    for (int strike = 0; strike < 2; ++strike) {
        // The second strike comes 0.16 s after the first at amplitude 0.38 instead of 0.5, while
        // the first still rings. It ends at 1.36 s for k = 1, just inside the 1.4 s.
        AddTone(b, {.start = 0.16 * strike * k,
                    .length = 1.2 * k,
                    .freq = NoteHz(88),
                    .amp = 0.5 - 0.12 * strike,
                    .attack = 0.001,
                    .decay = 0.45 * k,
                    .partials = {{1, 1, 1}, {2.0, 0.5, 1.6}, {2.76, 0.35, 2.2}, {5.4, 0.15, 3.5}, {0.5, 0.2, 0.8}}});
    }
    return b;
}

Buffer Meat(double seconds) {
    double k = seconds / 0.35;
    Buffer b;
    // Tone and noise both slide down, the tone from 230 to 90 Hz and the noise below from 700 to
    // 280 Hz, so they are heard as one wet slap. The fast vibrato roughens the tone.
    AddTone(b, {.length = 0.25 * k,
                .freq = 230,
                .freqEnd = 90,
                .amp = 0.7,
                .attack = 0.004,
                .decay = 0.07 * k,
                .vibratoHz = 35,
                .vibratoDepth = 0.05});
    AddNoise(b, {.length = 0.3 * k,
                 .amp = 0.6,
                 .attack = 0.006,
                 .decay = 0.08 * k,
                 .freq = 700,
                 .freqEnd = 280,
                 .q = 1.6,
                 .seed = 91});
    return b;
}

Buffer Money(double seconds) {
    double k = seconds / 0.7;
    Buffer b;
    const double notes[] = {100, 103, 100, 107};  // E7 G7 E7 B7: bright coin chink
    for (int i = 0; i < 4; ++i) {
        // As in ShopOpen the notes overlap, here with a shorter decay. The last one ends at 0.21 +
        // 0.4 = 0.61 s for k = 1.
        AddTone(b, {.start = 0.07 * i * k,
                    .length = 0.4 * k,
                    .freq = NoteHz(notes[i]),
                    .amp = 0.3,
                    .attack = 0.001,
                    .decay = 0.12 * k,
                    .partials = {{1, 1, 1}, {2.4, 0.4, 2}, {3.9, 0.2, 3}}});
    }
    AddNoise(b,
             {.length = 0.5 * k, .amp = 0.12, .attack = 0.002, .decay = 0.15 * k, .freq = 9000, .q = 2, .seed = 101});
    return b;
}

// The catch chime: a bright two-note rise whose root climbs a pentatonic step with every catch
// of the cast, so a run of catches sounds like a run.
template <int Step>
Buffer CatchChime(double seconds) {
    // Step is a template parameter so that each chime is a function of the length alone, like the
    // other recipes in the table.
    double k = seconds / 0.6;
    constexpr double kSteps[] = {0, 2, 4, 7, 9};
    // Step has to lie between 1 and 5, the entries of kSteps. Step 1 gives root 84 and step 4
    // gives 91.
    const double root = 84 + kSteps[Step - 1];  // C6 upward
    Buffer b;
    for (int i = 0; i < 2; ++i) {
        // The second note lies 7 semitones, a fifth, above the root, so step 1 plays 84 and then
        // 91.
        AddTone(b, {.start = 0.08 * i * k,
                    .length = 0.45 * k,
                    .freq = NoteHz(root + 7 * i),
                    .amp = 0.32,
                    .attack = 0.002,
                    .decay = 0.16 * k,
                    .partials = {{1, 1, 1}, {2, 0.35, 1.8}, {3.01, 0.15, 2.6}}});
    }
    return b;
}

// One coin landing on the counter: a short, high double ping with a metallic overtone and a
// tick of noise, short enough that a handful in a row reads as coins piling up.
Buffer CoinClink(double seconds) {
    double k = seconds / 0.18;
    Buffer b;
    for (int i = 0; i < 2; ++i) {
        // The pings are only 25 ms apart, so they fuse into one clink. At k = 1 the second ends at
        // 0.175 s, just inside the 0.18 s.
        AddTone(b, {.start = 0.025 * i * k,
                    .length = 0.15 * k,
                    .freq = NoteHz(98 + 5 * i),  // D7, G7
                    .amp = 0.28,
                    .attack = 0.001,
                    .decay = 0.045 * k,
                    .partials = {{1, 1, 1}, {2.76, 0.45, 2.2}, {5.4, 0.2, 3.5}}});
    }
    AddNoise(b,
             {.length = 0.03 * k, .amp = 0.1, .attack = 0.001, .decay = 0.01 * k, .freq = 8000, .q = 2, .seed = 131});
    return b;
}

Buffer CustomerCome(double seconds) {
    double k = seconds / 0.8;
    Buffer b;
    // Half of the noise's length is attack and its frequency climbs from 300 to 1400 Hz, so the
    // water seems to come closer.
    AddNoise(b, {.length = 0.7 * k,
                 .amp = 0.6,
                 .attack = 0.35 * k,
                 .decay = 0.3 * k,
                 .freq = 300,
                 .freqEnd = 1400,
                 .q = 0.9,
                 .seed = 111});
    Bubbles(b, 0.1 * k, 0.5 * k, 6, 0.25, 7);
    // The greeting note waits until 0.5 * k, after the swell has passed the end of its attack at
    // 0.35 * k, and finishes exactly at the end of the sound.
    AddTone(b, {.start = 0.5 * k,
                .length = 0.3 * k,
                .freq = NoteHz(79),
                .amp = 0.2,
                .attack = 0.005,
                .decay = 0.1 * k,
                .partials = {{1, 1, 1}, {2, 0.3, 2}}});
    return b;
}

Buffer CustomerEat(double seconds) {
    double k = seconds / 0.6;
    Buffer b;
    for (int i = 0; i < 3; ++i) {
        // Noise and low tone share this start, so each pair is heard as one bite. Bites last 0.1 s
        // and come 0.18 s apart, which leaves 0.08 s of silence between them at k = 1.
        double t = 0.18 * i * k;
        AddNoise(b, {.start = t,
                     .length = 0.1 * k,
                     .amp = 0.7,
                     .attack = 0.003,
                     .decay = 0.035 * k,
                     .freq = 520,
                     .q = 1.3,
                     .seed = 121u + i});
        AddTone(b, {.start = t,
                    .length = 0.1 * k,
                    .freq = 170,
                    .freqEnd = 110,
                    .amp = 0.4,
                    .attack = 0.003,
                    .decay = 0.04 * k});
    }
    return b;
}

Buffer WalkAwaySplash(double seconds) {
    double k = seconds / 0.9;
    Buffer b;
    // A heavier relative of SplashIn: louder and longer noise that ends lower, over a thump that
    // falls to 45 Hz.
    AddNoise(b, {.length = 0.7 * k,
                 .amp = 1.0,
                 .attack = 0.006,
                 .decay = 0.2 * k,
                 .freq = 2600,
                 .freqEnd = 500,
                 .q = 0.7,
                 .seed = 131});
    AddTone(b, {.length = 0.35 * k, .freq = 160, .freqEnd = 45, .amp = 0.6, .attack = 0.004, .decay = 0.12 * k});
    // At k = 1 the last of the six bubbles starts before 0.76 s and ends before 0.82 s, inside the
    // 0.9 s.
    Bubbles(b, 0.3 * k, 0.5 * k, 6, 0.15, 9);
    return b;
}

// The reel's ratchet while the hook comes up: clicks on an exact sample grid over a soft whirr.
constexpr int kReelClickSamples = 2700;  // 16.3 clicks per second
// Together with the click spacing this fixes the loop at 16 * 2700 = 43200 samples. A whole number
// of clicks keeps the ratchet even across the seam.
constexpr int kReelClicks = 16;

// Ignores the requested length, since another one would break the click grid. The buffer returned
// is longer than the loop by the whirr's fade of 0.2 s, the part meant to be folded back over the
// start.
Buffer Reel(double) {
    Buffer b;
    double period = static_cast<double>(kReelClickSamples) / kSampleRate;
    for (int i = 0; i < kReelClicks; ++i) {
        // Three seeds take turns, so neighbouring clicks differ a little and the ratchet sounds
        // less mechanical.
        AddNoise(b, {.start = i * period,
                     .length = 0.03,
                     .amp = 0.8,
                     .attack = 0.0005,
                     .decay = 0.006,
                     .freq = 2900,
                     .q = 3,
                     .seed = 141u + i % 3});
        AddTone(b, {.start = i * period, .length = 0.03, .freq = 1700, .amp = 0.15, .attack = 0.0005, .decay = 0.008});
    }
    // The whirr: its linear fade-in and fade-out cross over the loop seam once folded.
    double loop = period * kReelClicks, fade = 0.2;
    // Attack and release both equal the overhang, so after folding the two ramps add up to full
    // gain: 0.05 s after the seam the start stands at 0.25 and the tail at 0.75. Changing only one
    // of the three would leave a dip or bump.
    AddNoise(b,
             {.length = loop + fade, .amp = 0.25, .attack = fade, .release = fade, .freq = 900, .q = 0.8, .seed = 149});
    return b;
}

}  // namespace

// Enters each recipe under the name it is looked up by, starting with its natural length in
// seconds and whether it loops. A function that derives k divides by this same length, so the two
// have to be changed together.
void AddEffectRecipes(RecipeTable& table) {
    table["splash_in"] = {0.7, false, -1.5, SplashIn};
    table["splash_out"] = {0.55, false, -1.5, SplashOut};
    table["fish_hit"] = {0.3, false, -1.5, FishHit};
    table["ui_click"] = {0.09, false, -2.0, UiClick};
    table["shop_open"] = {0.7, false, -2.0, ShopOpen};
    table["pop_off"] = {0.16, false, -2.0, PopOff};
    table["crack"] = {0.35, false, -1.5, Crack};
    table["scrape"] = {0.22, false, -2.0, Scrape};
    table["knife"] = {0.25, false, -3.0, Knife};
    table["bell"] = {1.4, false, -1.5, Bell};
    table["meat"] = {0.35, false, -1.5, Meat};
    table["money"] = {0.7, false, -2.0, Money};
    table["coin_clink"] = {0.18, false, -3.0, CoinClink};
    table["catch_chime_1"] = {0.6, false, -2.5, CatchChime<1>};
    table["catch_chime_2"] = {0.6, false, -2.5, CatchChime<2>};
    table["catch_chime_3"] = {0.6, false, -2.5, CatchChime<3>};
    table["catch_chime_4"] = {0.6, false, -2.5, CatchChime<4>};
    table["catch_chime_5"] = {0.6, false, -2.5, CatchChime<5>};
    table["customer_come"] = {0.8, false, -2.0, CustomerCome};
    table["customer_eat"] = {0.6, false, -2.0, CustomerEat};
    table["walk_away_splash"] = {0.9, false, -1.5, WalkAwaySplash};
    // The only loop here. Its length is computed from the click grid and not typed in, so it stays
    // in step with Reel; the cast makes the division a floating-point one.
    table["reel"] = {static_cast<double>(kReelClickSamples * kReelClicks) / kSampleRate, true, -3.0, Reel};
}

}  // namespace assetgen
