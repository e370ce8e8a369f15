/*
 * Runs the in-place pixel operations (hue shift, tint, horizontal flip) on small pixel vectors and
 * checks the result. Colour cases are written in straight channels, packed to premultiplied 32-bit
 * words, changed by the operation and unpacked again, so their comparisons allow a tolerance for
 * 8-bit rounding. Where nothing may change, the packed words are compared exactly instead. The
 * flip test uses small integers as pixels, since only their positions matter there.
 */
#include "PixelOps.h"

#include <gtest/gtest.h>

#include <vector>

namespace assetgen {
namespace {

struct Straight {
    double r, g, b, a;
};

Straight Unpack(std::uint32_t px) {
    Straight s{};
    UnpackStraight(px, s.r, s.g, s.b, s.a);
    return s;
}

TEST(PixelOps, HueShiftRotatesColourAndKeepsAlpha) {
    struct Case {
        Straight in;
        double degrees;
        Straight expected;
    };
    const Case cases[] = {
        {{1, 0, 0, 1}, 120, {0, 1, 0, 1}},                 // red -> green
        {{1, 0, 0, 0.5}, 240, {0, 0, 1, 0.5}},             // half-transparent red -> half-transparent blue
        {{0, 1, 1, 1}, -180, {1, 0, 0, 1}},                // cyan -> red, negative turn
        {{0.5, 0.5, 0.5, 0.8}, 90, {0.5, 0.5, 0.5, 0.8}},  // grey has no hue to turn
        {{1, 0.5, 0, 1}, 360, {1, 0.5, 0, 1}},             // a full turn changes nothing
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> px{PackPremultiplied(c.in.r, c.in.g, c.in.b, c.in.a)};
        // Alpha sits in the top byte, so the shift reads it as stored. It can be compared exactly
        // because a hue turn has no reason to repack it differently.
        std::uint32_t alphaBefore = px[0] >> 24;
        ShiftHue(px, c.degrees);
        Straight out = Unpack(px[0]);
        EXPECT_EQ(px[0] >> 24, alphaBefore);
        EXPECT_NEAR(out.r, c.expected.r, 0.03) << c.degrees;
        EXPECT_NEAR(out.g, c.expected.g, 0.03) << c.degrees;
        EXPECT_NEAR(out.b, c.expected.b, 0.03) << c.degrees;
    }
}

TEST(PixelOps, HueShiftLeavesTransparentPixelsAlone) {
    std::vector<std::uint32_t> px{0u};
    ShiftHue(px, 77);
    EXPECT_EQ(px[0], 0u);
}

TEST(PixelOps, TintMultipliesChannels) {
    std::vector<std::uint32_t> px{PackPremultiplied(1, 1, 1, 1), PackPremultiplied(1, 0.5, 1, 0.6)};
    // 0x80 is 128/255, about 0.502, so white's green lands near 0.5 and the second pixel's green
    // of 0.5 near 0.25, with its alpha still 0.6.
    Tint(px, Rgb{0xFF, 0x80, 0x00});
    Straight white = Unpack(px[0]);
    EXPECT_NEAR(white.r, 1.0, 0.01);
    EXPECT_NEAR(white.g, 0.5, 0.01);
    EXPECT_NEAR(white.b, 0.0, 0.01);
    Straight faded = Unpack(px[1]);
    EXPECT_NEAR(faded.a, 0.6, 0.01);
    EXPECT_NEAR(faded.g, 0.25, 0.02);

    // A white tint multiplies by 1, so even a translucent pixel must come back bit for bit, with
    // no drift from unpacking and repacking.
    std::vector<std::uint32_t> same{PackPremultiplied(0.2, 0.4, 0.6, 0.7)};
    std::uint32_t before = same[0];
    Tint(same, Rgb{0xFF, 0xFF, 0xFF});
    EXPECT_EQ(same[0], before);
}

TEST(PixelOps, FlipXMirrorsEachRowOnly) {
    // Two rows of three pixels, stride four (one padding pixel per row that must not move).
    std::vector<std::uint32_t> px{1, 2, 3, 99, 4, 5, 6, 98};
    FlipX(px, 3, 4);
    EXPECT_EQ(px, (std::vector<std::uint32_t>{3, 2, 1, 99, 6, 5, 4, 98}));
}

}  // namespace
}  // namespace assetgen
