/*
 * Checks the sample-buffer helpers and the sound recipes rendered with them. Buffers of a few
 * hand-picked samples pin down loop folding, peak normalising and 16-bit conversion, while the
 * later tests look recipes up by name and compare the rendered length in samples.
 */
#include "Synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "SoundRecipes.h"

namespace assetgen {
namespace {

TEST(Synth, FoldLoopPlaysTheTailOverTheStart) {
    Buffer buf{1, 2, 3, 4, 5, 10, 20};
    // Samples past the loop length of 5 are added onto the start, 1 + 10 and 2 + 20, and the
    // buffer is cut to 5.
    FoldLoop(buf, 5);
    EXPECT_EQ(buf, (Buffer{11, 22, 3, 4, 5}));
}

TEST(Synth, NormalisePeakHitsTheTarget) {
    Buffer buf{0.1f, -0.4f, 0.2f};
    NormalisePeak(buf, -6.0);
    EXPECT_NEAR(Peak(buf), std::pow(10.0, -6.0 / 20.0), 1e-6);
    EXPECT_NEAR(buf[0] / buf[1], 0.1 / -0.4, 1e-6);  // shape kept

    // Silence has no peak to scale by, so it must stay at zero and not become NaN through a
    // division.
    Buffer silent(10, 0.0f);
    NormalisePeak(silent, -1.0);
    EXPECT_EQ(Peak(silent), 0.0f);
}

TEST(Synth, Pcm16RoundsAndSaturates) {
    // At a full scale of 32767, 0.5 comes to 16383.5 and rounds away from zero to 16384. Input
    // beyond 1 or -1 clips to 32767 or -32767.
    auto pcm = ToPcm16(Buffer{0.0f, 0.5f, -0.5f, 1.5f, -2.0f});
    EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767}));
}

TEST(Synth, ToneStartsAndEndsAtSilence) {
    Buffer buf;
    AddTone(buf, {.start = 0.1, .length = 0.2, .freq = 440, .amp = 0.8, .attack = 0.01, .release = 0.02});
    // AddTone grows the empty buffer to fit: a start of 0.1 s plus a length of 0.2 s.
    ASSERT_EQ(buf.size(), SamplesFor(0.3));
    EXPECT_EQ(buf[SamplesFor(0.1) - 1], 0.0f);  // nothing before its start
    EXPECT_GT(Peak(buf), 0.7f);
    EXPECT_LT(std::fabs(buf.back()), 0.01f);
}

TEST(Synth, OneShotLengthFollowsTheRequest) {
    const SoundRecipe* bell = FindRecipe("bell");
    ASSERT_NE(bell, nullptr);
    EXPECT_EQ(RenderSound(*bell, std::nullopt).size(), SamplesFor(bell->seconds));
    EXPECT_EQ(RenderSound(*bell, 2.0).size(), SamplesFor(2.0));
    EXPECT_EQ(FindRecipe("no_such_recipe"), nullptr);
}

TEST(Synth, LoopsHaveTheirExactLength) {
    for (const char* name : {"music_above", "music_under", "reel"}) {
        const SoundRecipe* recipe = FindRecipe(name);
        ASSERT_NE(recipe, nullptr) << name;
        EXPECT_TRUE(recipe->loops) << name;
        EXPECT_EQ(RenderSound(*recipe, std::nullopt).size(), LoopSamples(*recipe)) << name;
    }
}

}  // namespace
}  // namespace assetgen
