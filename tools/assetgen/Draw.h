#pragma once
// Small cairo helpers shared by the painters. Coordinates are pixels of the target picture.

#include <cairo.h>

#include <cstdint>

#include "Manifest.h"

namespace assetgen {

/// Colour with channels in 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

Colour ToColour(Rgb rgb, double alpha = 1.0);
/// Moves the colour towards black (amount 0..1).
Colour Darker(Colour c, double amount);
/// Moves the colour towards white (amount 0..1).
Colour Lighter(Colour c, double amount);
Colour Mix(Colour a, Colour b, double t);
Colour WithAlpha(Colour c, double alpha);

void SetSource(cairo_t* cr, Colour c);
void AddStop(cairo_pattern_t* pattern, double offset, Colour c);

/// Adds a rounded rectangle to the current path (radius clamped to fit).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

/// A soft shadow under a rounded rectangle: stacked translucent outlines that fade over `blur`
/// pixels, offset downwards by `drop`. Cheap and good enough at UI sizes.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, double drop,
                double opacity);

/// Adds an axis-aligned ellipse centred on (cx, cy) with radii rx, ry to the current path.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);

/// Adds a star with `points` tips to the current path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);

/// A vertical linear gradient pattern from y0 to y1 with two colours (caller destroys it).
cairo_pattern_t* VerticalGradient(double y0, double y1, Colour top, Colour bottom);

/// Deterministic random numbers for painters (same picture every build, on every machine).
class PaintRandom {
public:
    explicit PaintRandom(std::uint64_t seed) : state(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
    /// Uniform in [0, 1).
    double Next();
    /// Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint64_t state;
};

}  // namespace assetgen
