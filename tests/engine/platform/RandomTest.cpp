/*
 * Checks the shared random generator, whose state is set by Seed and advanced by the draws of
 * Range and Value. The tests seed it before drawing, so a failure repeats on the next run. The int
 * range leaves out its upper bound, while the float range includes both ends.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

using engine::Random;

namespace {

// Both ends of the 64-bit range are among the seeds.
const std::uint64_t Seeds[] = {0, 1, 42, 20240501, 0xffffffffffffffffull};

// Seeds the shared generator anew, so two calls with the same seed start from the same state.
std::vector<int> Draws(std::uint64_t seed, int n) {
    Random::Seed(seed);
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

}  // namespace

TEST(Random, ASeedRepeatsItsSequence) {
    for (auto seed : Seeds) EXPECT_EQ(Draws(seed, 200), Draws(seed, 200)) << seed;
    EXPECT_NE(Draws(1, 50), Draws(2, 50));
}

// Scripted runs are replayed from their seed, so the draws must not change with the
// compiler or its standard library.
TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
    // The fixed numbers pin the algorithm itself: a change to it that alters these draws also
    // alters the replay of scripted runs.
    EXPECT_EQ(Draws(42, 8), (std::vector<int>{406, 824, 450, 662, 381, 428, 536, 144}));
}

TEST(Random, IntRangeGivesEveryValueFromAToBMinusOneAndNeverB) {
    for (auto seed : Seeds) {
        Random::Seed(seed);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(-2, 3);
            ASSERT_GE(v, -2);
            ASSERT_LT(v, 3);
            seen.insert(v);
        }
        EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2})) << seed;
    }
}

TEST(Random, IntRangeOfOneValueOrLessGivesAAndUsesNoDraw) {
    // The pairs hold one value, none, and reversed bounds, the last so far apart that b - a
    // overflows an int.
    const std::pair<int, int> cases[] = {{5, 6}, {5, 5}, {5, 4}, {INT_MAX, INT_MIN}};
    Random::Seed(7);
    // This is the reference: had Range used a draw, the Value after it would be the second of the
    // sequence and differ.
    const float firstDraw = Random::Value();
    for (const auto& [a, b] : cases) {
        Random::Seed(7);
        EXPECT_EQ(Random::Range(a, b), a) << a << " " << b;
        if (b <= a) {
            EXPECT_EQ(Random::Value(), firstDraw) << a << " " << b;
        }
    }
}

TEST(Random, IntRangeCoversTheWholeIntSpanWithoutOverflow) {
    Random::Seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, too wide for an int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // The bounds are neighbouring floats, so a draw can only be one or the other.
    const float a = 1.0f, b = std::nextafter(1.0f, 2.0f);
    for (auto seed : Seeds) {
        Random::Seed(seed);
        bool low = false, high = false;
        for (int i = 0; i < 200 && !(low && high); ++i) {
            const float v = Random::Range(a, b);
            ASSERT_TRUE(v == a || v == b) << v;
            (v == a ? low : high) = true;
        }
        EXPECT_TRUE(low && high) << seed;
    }
}

TEST(Random, FloatRangeStaysInsideInEitherArgumentOrder) {
    const std::pair<float, float> cases[] = {
        {-25.0f, 25.0f}, {0.1f, 0.3f}, {0.3f, 0.1f}, {2.0f, 2.0f}, {-1e30f, 1e30f}};
    for (const auto& [a, b] : cases) {
        Random::Seed(11);
        for (int i = 0; i < 1000; ++i) {
            const float v = Random::Range(a, b);
            ASSERT_GE(v, std::min(a, b)) << a << " " << b;
            ASSERT_LE(v, std::max(a, b)) << a << " " << b;
        }
    }
}

TEST(Random, ValueIsInTheUnitIntervalAndSpreadOverIt) {
    Random::Seed(5);
    int buckets[10] = {};
    for (int i = 0; i < 10000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        // Value may be exactly 1, which would give index 10, so it is counted in the last bucket.
        ++buckets[std::min(9, static_cast<int>(v * 10))];
    }
    // 10000 draws over 10 buckets average 1000 each, with a standard deviation of about 30, so 150
    // leaves ample room.
    for (int n : buckets) EXPECT_NEAR(n, 1000, 150);
}
