/*
 * Supplies the colour arithmetic, shapes, gradients and random numbers that the picture painters
 * build on. Colours are plain values, so the colour functions return a changed copy. The path
 * functions only add to the current path and leave source and fill to the caller, whereas
 * SoftShadow sets its own source and fills.
 */
#include "Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

Colour ToColour(Rgb rgb, double alpha) { return {rgb.r / 255.0, rgb.g / 255.0, rgb.b / 255.0, alpha}; }

Colour Darker(Colour c, double amount) { return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a}; }

// Goes the given share of the way to 1: a channel of 0.2 with amount 0.5 becomes 0.2 + 0.8 * 0.5 =
// 0.6. Nothing is clamped here.
Colour Lighter(Colour c, double amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

// t = 0 gives a and t = 1 gives b; alpha is blended along with the colour.
Colour Mix(Colour a, Colour b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Colour WithAlpha(Colour c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void SetSource(cairo_t* cr, Colour c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void AddStop(cairo_pattern_t* pattern, double offset, Colour c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Half the shorter side is the limit, so opposite corners cannot overlap: radius 30 on a 100
    // by 40 box becomes 20. A negative size ends up with radius 0.
    double r = std::max(0.0, std::min({radius, w / 2, h / 2}));
    constexpr double pi = std::numbers::pi;
    // Without a new sub-path the first arc would be joined by a line to wherever the path last
    // ended. The straight sides come from cairo_arc itself, which links each arc to the one
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double blur, double drop,
                double opacity) {
    constexpr int steps = 12;
    // Runs from the widest outline inwards, and the fills pile up towards the middle. At i = 12
    // the box grows by the full blur and t is 1/13; at i = 1 it grows by blur / 12 and t is 12/13.
    for (int i = steps; i >= 1; --i) {
        double grow = blur * i / steps;
        double t = 1.0 - static_cast<double>(i) / (steps + 1);
        cairo_set_source_rgba(cr, 0.16, 0.09, 0.03, opacity * t * t / steps * 2.2);
        RoundedRect(cr, x - grow, y - grow + drop, w + 2 * grow, h + 2 * grow, radius + grow);
        cairo_fill(cr);
    }
}

// The scaling is undone before the caller strokes, so the line width stays even all round. Both
// radii must be non-zero, since a zero scale puts the cairo context into an error state.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every pi / points; for 5 points that is 36 degrees.
        // Subtracting pi / 2 turns the first tip upwards, as y grows downwards.
        double angle = rotation - std::numbers::pi / 2 + i * std::numbers::pi / points;
        double r = i % 2 == 0 ? outer : inner;
        double px = cx + r * std::cos(angle), py = cy + r * std::sin(angle);
        if (i == 0) {
            cairo_move_to(cr, px, py);
        } else {
            cairo_line_to(cr, px, py);
        }
    }
    cairo_close_path(cr);
}

cairo_pattern_t* VerticalGradient(double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, top);
    AddStop(p, 1, bottom);
    return p;
}

double PaintRandom::Next() {
    // splitmix64: tiny, fast, and identical everywhere.
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and never 1.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

}  // namespace assetgen
