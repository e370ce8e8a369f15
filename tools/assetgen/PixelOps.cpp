/*
 * Edits packed pixels in place, one at a time or row by row. Hue shifting and recolouring unpack
 * to straight channels, compute there and repack, while tinting scales the premultiplied bytes
 * directly and mirroring only moves whole pixels. The per-pixel operations put the original alpha
 * byte back unchanged.
 */
#include "PixelOps.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Clamps first, so slight overshoot from the colour maths cannot spill into a neighbouring byte;
// 0.5 becomes 128.
std::uint32_t Channel(double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

void RgbToHsv(double r, double g, double b, double& h, double& s, double& v) {
    double mx = std::max({r, g, b});
    double mn = std::min({r, g, b});
    double d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    // Greys have no hue, and returning 0 here avoids dividing by a zero spread.
    if (d <= 0) {
        h = 0;
    } else if (mx == r) {
        // The result is negative when blue exceeds green: (1, 0, 0.5) gives -30, which the last
        // line turns into 330.
        h = 60.0 * std::fmod((g - b) / d, 6.0);
    } else if (mx == g) {
        h = 60.0 * ((b - r) / d + 2.0);
    } else {
        h = 60.0 * ((r - g) / d + 4.0);
    }
    if (h < 0) h += 360.0;
}

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b) {
    double c = v * s;
    double hp = h / 60.0;
    // x is the middle channel before the offset m. At hue 90, hp is 1.5 and x is c / 2, so sector
    // 1 gives half red and full green.
    double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
    double r1 = 0, g1 = 0, b1 = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r1 = c;
            g1 = x;
            break;
        case 1:
            r1 = x;
            g1 = c;
            break;
        case 2:
            g1 = c;
            b1 = x;
            break;
        case 3:
            g1 = x;
            b1 = c;
            break;
        case 4:
            r1 = x;
            b1 = c;
            break;
        default:
            r1 = c;
            b1 = x;
            break;
    }
    double m = v - c;
    r = r1 + m;
    g = g1 + m;
    b = b1 + m;
}

}  // namespace

std::uint32_t PackPremultiplied(double r, double g, double b, double a) {
    // Clamped before use because alpha also scales the three colour channels.
    a = std::clamp(a, 0.0, 1.0);
    return Channel(a) << 24 | Channel(r * a) << 16 | Channel(g * a) << 8 | Channel(b * a);
}

void UnpackStraight(std::uint32_t pixel, double& r, double& g, double& b, double& a) {
    std::uint32_t ai = pixel >> 24;
    a = ai / 255.0;
    if (ai == 0) {
        r = g = b = 0;
        return;
    }
    // Dividing by the alpha byte undoes the premultiplication: red 64 at alpha 128 gives 0.5. The
    // cap handles a colour byte larger than its alpha.
    r = std::min(1.0, ((pixel >> 16) & 0xFF) / static_cast<double>(ai));
    g = std::min(1.0, ((pixel >> 8) & 0xFF) / static_cast<double>(ai));
    b = std::min(1.0, (pixel & 0xFF) / static_cast<double>(ai));
}

void ShiftHue(std::span<std::uint32_t> pixels, double degrees) {
    double turn = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -30 must become 330 for the sum with h below to stay non-negative.
    if (turn < 0) turn += 360.0;
    for (std::uint32_t& px : pixels) {
        // A fully transparent pixel carries no colour to rotate.
        if ((px >> 24) == 0) continue;
        double r, g, b, a, h, s, v;
        UnpackStraight(px, r, g, b, a);
        RgbToHsv(r, g, b, h, s, v);
        h = std::fmod(h + turn, 360.0);
        HsvToRgb(h, s, v, r, g, b);
        // Keep the alpha byte exactly: repacking through a double could move it by rounding.
        std::uint32_t alpha = px >> 24;
        px = (alpha << 24) | (PackPremultiplied(r, g, b, alpha / 255.0) & 0x00FFFFFFu);
    }
}

void Tint(std::span<std::uint32_t> pixels, Rgb tint) {
    // Multiplying premultiplied channels equals multiplying straight ones.
    auto scale = [](std::uint32_t c, std::uint8_t t) { return (c * t + 127) / 255; };
    for (std::uint32_t& px : pixels) {
        std::uint32_t a = px >> 24, r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        // Adding 127 rounds to nearest: 200 tinted by 128 gives 25727 / 255 = 100. A tint of 255
        // returns the byte itself, and no channel grows, so none can rise above its alpha.
        px = a << 24 | scale(r, tint.r) << 16 | scale(g, tint.g) << 8 | scale(b, tint.b);
    }
}

void Colourize(std::span<std::uint32_t> pixels, Rgb colour) {
    const double c[3] = {colour.r / 255.0, colour.g / 255.0, colour.b / 255.0};
    for (std::uint32_t& px : pixels) {
        if ((px >> 24) == 0) continue;
        double r, g, b, a;
        UnpackStraight(px, r, g, b, a);
        // Mid grey becomes the colour itself; darker shades move towards black, lighter towards
        // white, so the picture keeps its light and shade (and its dark eyes and white highlights).
        const double light = std::clamp(0.299 * r + 0.587 * g + 0.114 * b, 0.0, 1.0) * 2.0;
        double out[3];
        // With a colour channel of 0.8, light 0.5 gives 0.4 and light 1.5 gives 0.9. Both branches
        // meet at the colour itself when light is 1.
        for (int i = 0; i < 3; ++i) out[i] = light <= 1.0 ? c[i] * light : c[i] + (1.0 - c[i]) * (light - 1.0);
        std::uint32_t alpha = px >> 24;
        px = (alpha << 24) | (PackPremultiplied(out[0], out[1], out[2], alpha / 255.0) & 0x00FFFFFFu);
    }
}

void FlipX(std::span<std::uint32_t> pixels, int width, int strideInPixels) {
    // Steps by the stride but reverses only width pixels, so row padding stays at the end of each
    // row.
    for (std::size_t row = 0; row + width <= pixels.size(); row += strideInPixels) {
        std::reverse(pixels.begin() + row, pixels.begin() + row + width);
    }
}

}  // namespace assetgen
