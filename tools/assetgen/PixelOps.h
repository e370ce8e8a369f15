#pragma once
// Colour operations on cairo ARGB32 pixels (premultiplied alpha, one uint32 per pixel: A R G B from
// the high byte down). Alpha is never changed.

#include <cstdint>
#include <span>

#include "Manifest.h"

namespace assetgen {

/// Rotates every pixel's hue by degrees in HSV space, keeping saturation, value and alpha.
void ShiftHue(std::span<std::uint32_t> pixels, double degrees);

/// Multiplies every pixel's colour channels by tint / 255 (white leaves the picture unchanged).
void Tint(std::span<std::uint32_t> pixels, Rgb tint);

/// Recolours every pixel as `colour` at the pixel's own lightness: mid grey gives the colour,
/// black and white stay black and white.
void Colourize(std::span<std::uint32_t> pixels, Rgb colour);

/// Mirrors every row (width pixels, rows strideInPixels apart) left to right.
void FlipX(std::span<std::uint32_t> pixels, int width, int strideInPixels);

/// Packs straight (non-premultiplied) channels into a premultiplied ARGB32 pixel.
std::uint32_t PackPremultiplied(double r, double g, double b, double a);

/// Unpacks a premultiplied ARGB32 pixel into straight channels in 0..1.
void UnpackStraight(std::uint32_t pixel, double& r, double& g, double& b, double& a);

}  // namespace assetgen
