// The removable pieces of the scraping and barnacle screens. Scales are pale so that the tile
// map's per-cell colour tints them into each species' colours.
#include <cmath>
#include <numbers>

#include "Painter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kSilver{0xD8, 0xE6, 0xF0};

// Only builds the path. The first cairo_line_to acts as a move because the new sub-path has no
// current point. Since y grows downwards, a rotation of -kPi / 2 puts the first corner at the top.
void PolygonPath(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < sides; ++i) {
        double a = rotation + 2 * kPi * i / sides;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Adds the outline to the current path and leaves filling and stroking to the caller. A name other
// than "diamond", "hex" or "shell" gets the round scale, which is how the default "round" works.
void ScaleShapePath(cairo_t* cr, const std::string& shape, double w, double h) {
    double s = std::min(w, h), cx = w / 2, cy = h / 2;
    if (shape == "diamond") {
        // The join style stays set on the context, so it rounds the corners when ShadedScale later
        // strokes this path.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        PolygonPath(cr, cx, cy, s * 0.46, 4, -kPi / 2);
    } else if (shape == "hex") {
        PolygonPath(cr, cx, cy, s * 0.47, 6, 0);
    } else if (shape == "shell") {
        // Scallop: a fan hinged at the top with a scalloped lower edge.
        double hx = cx, hy = cy - s * 0.42, reach = s * 0.86;
        // With y downwards, 90 degrees points straight down, so the fan opens from 54 to 126
        // degrees and each of the five lobes spans 14.4 degrees.
        double from = kPi * 0.30, to = kPi * 0.70;
        int lobes = 5;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, hx, hy);
        for (int i = 0; i < lobes; ++i) {
            double a0 = from + (to - from) * i / lobes, a1 = from + (to - from) * (i + 1) / lobes;
            // Each lobe starts and ends at reach, while its control points sit 6% further out near
            // the middle angle, which makes the edge bulge between the joints.
            double am = (a0 + a1) / 2, bulge = reach * 1.06;
            cairo_line_to(cr, hx + reach * std::cos(a0), hy + reach * std::sin(a0));
            cairo_curve_to(cr, hx + bulge * std::cos(am - 0.05), hy + bulge * std::sin(am - 0.05),
                           hx + bulge * std::cos(am + 0.05), hy + bulge * std::sin(am + 0.05),
                           hx + reach * std::cos(a1), hy + reach * std::sin(a1));
        }
        cairo_close_path(cr);
    } else {
        // Round scale: a shield, flat-ish top, round bottom edge facing the tail.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - s * 0.44, cy - s * 0.3);
        cairo_curve_to(cr, cx - s * 0.2, cy - s * 0.46, cx + s * 0.2, cy - s * 0.46, cx + s * 0.44, cy - s * 0.3);
        cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.2, cx + s * 0.2, cy + s * 0.47, cx, cy + s * 0.47);
        cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.47, cx - s * 0.5, cy + s * 0.2, cx - s * 0.44, cy - s * 0.3);
        cairo_close_path(cr);
    }
}

void ShadedScale(cairo_t* cr, int w, int h, const std::string& shape, Colour base) {
    double s = std::min(w, h);
    ScaleShapePath(cr, shape, w, h);
    // The inner circle is offset to the upper left of the outer one, so the light seems to come
    // from there.
    cairo_pattern_t* g = cairo_pattern_create_radial(w * 0.4, h * 0.3, s * 0.05, w * 0.5, h * 0.5, s * 0.6);
    AddStop(g, 0, Lighter(base, 0.6));
    AddStop(g, 0.6, base);
    AddStop(g, 1, Darker(base, 0.25));
    cairo_set_source(cr, g);
    // The path is kept so that the darker outline below follows exactly the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, Darker(base, 0.35));
    cairo_set_line_width(cr, s * 0.04);
    cairo_stroke(cr);
    if (shape == "shell") {
        SetSource(cr, WithAlpha(Darker(base, 0.3), 0.6));
        cairo_set_line_width(cr, s * 0.025);
        for (int i = 1; i < 5; ++i) {
            // These are the angles of the four inner joints between lobes in ScaleShapePath (0.38,
            // 0.46, 0.54 and 0.62 of kPi), so the ribs run to the notches. Changing the fan or its
            // lobe count there means changing this too.
            double a = kPi * (0.30 + 0.40 * i / 5);
            cairo_move_to(cr, w / 2.0, h / 2.0 - s * 0.36);
            cairo_line_to(cr, w / 2.0 + s * 0.8 * std::cos(a), h / 2.0 - s * 0.42 + s * 0.8 * std::sin(a));
        }
        cairo_stroke(cr);
    }
    // A bright arc: the sheen of a wet scale.
    SetSource(cr, Colour{1, 1, 1, 0.55});
    cairo_set_line_width(cr, s * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    // The arc runs from 198 to 261 degrees, which is the upper left on a y-down surface and
    // matches the gradient's bright spot.
    cairo_arc(cr, w * 0.5, h * 0.5, s * 0.28, kPi * 1.1, kPi * 1.45);
    cairo_stroke(cr);
}

void Cracks(cairo_t* cr, int w, int h, Colour colour) {
    double s = std::min(w, h);
    SetSource(cr, colour);
    cairo_set_line_width(cr, s * 0.035);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    double cx = w * 0.48, cy = h * 0.5;
    // Each row is an elbow and a tip, as offsets from the crack centre in units of s. On a 100 x
    // 100 tile the centre is (48, 50), so the first crack bends at (18, 25) and ends at (10, 40).
    const double rays[][4] = {
        {-0.3, -0.25, -0.38, -0.1}, {0.1, -0.32, 0.22, -0.38}, {0.3, 0.05, 0.4, 0.2}, {-0.12, 0.3, -0.25, 0.38}};
    for (const auto& r : rays) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r[0] * s, cy + r[1] * s);
        cairo_line_to(cr, cx + r[2] * s, cy + r[3] * s);
    }
    cairo_stroke(cr);
}

void ScaleTile(cairo_t* cr, int w, int h, const PainterParams& p) {
    ShadedScale(cr, w, h, p.Text("shape", "round"), p.Shade("colour", kSilver));
}

// A scale broken by a too-fast stroke: red and cracked.
void BrokenScale(cairo_t* cr, int w, int h, const PainterParams& p) {
    std::string shape = p.Text("shape", "round");
    // The base colour is fixed, which is why the table entry accepts only a shape.
    ShadedScale(cr, w, h, shape, ToColour(Rgb{0xE0, 0x4A, 0x3F}));
    Cracks(cr, w, h, Colour{0.35, 0.05, 0.04, 0.9});
}

// What a broken piece leaves on the model: a raw, bruised patch.
void DamageTile(cairo_t* cr, int w, int h, const PainterParams&) {
    double s = std::min(w, h);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2.0, h / 2.0, 0, w / 2.0, h / 2.0, s * 0.5);
    AddStop(g, 0, Colour{0.93, 0.36, 0.36, 1});
    AddStop(g, 0.75, Colour{0.78, 0.16, 0.2, 1});
    AddStop(g, 1, Colour{0.6, 0.08, 0.12, 0.9});
    cairo_set_source(cr, g);
    // The margin is 4% of the shorter side all round, so neighbouring patches do not touch.
    RoundedRect(cr, s * 0.04, s * 0.04, w - s * 0.08, h - s * 0.08, s * 0.18);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Cracks(cr, w, h, Colour{0.4, 0.03, 0.06, 0.85});
    SetSource(cr, Colour{1, 0.8, 0.8, 0.5});
    cairo_arc(cr, w * 0.32, h * 0.3, s * 0.06, 0, 2 * kPi);
    cairo_fill(cr);
}

// An urchin spine pointing up, its base at the bottom edge.
void Spine(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour c = p.Shade("colour", Rgb{0x5B, 0x2A, 0x86});
    // base is half the width of the foot, so the spine covers 84% of the picture's width at the
    // bottom.
    double cx = w / 2.0, base = w * 0.42;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - base, h);
    cairo_curve_to(cr, cx - base * 0.6, h * 0.5, cx - w * 0.05, h * 0.1, cx, h * 0.02);
    cairo_curve_to(cr, cx + w * 0.05, h * 0.1, cx + base * 0.6, h * 0.5, cx + base, h);
    cairo_close_path(cr);
    // The gradient runs across the spine with its light stop left of the middle, which makes the
    // flat shape look round.
    cairo_pattern_t* g = cairo_pattern_create_linear(cx - base, 0, cx + base, 0);
    AddStop(g, 0, Darker(c, 0.4));
    AddStop(g, 0.4, Lighter(c, 0.35));
    AddStop(g, 1, Darker(c, 0.3));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, Colour{1, 1, 1, 0.4});
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The highlight leans towards the centre as it rises, following the taper so that it stays
    // inside the spine.
    cairo_move_to(cr, cx - w * 0.1, h * 0.85);
    cairo_curve_to(cr, cx - w * 0.08, h * 0.5, cx - w * 0.03, h * 0.25, cx - w * 0.01, h * 0.12);
    cairo_stroke(cr);
}

// A barnacle seen from above-front: a cone of chalky plates with a dark opening.
void Barnacle(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour shell = p.Shade("colour", Rgb{0xE4, 0xDD, 0xCF});
    double s = std::min(w, h), cx = w / 2.0, cy = h * 0.56;
    // The shadow goes first so that the plates cover its upper part.
    SetSource(cr, WithAlpha(Colour{0, 0, 0}, 0.22));
    EllipsePath(cr, cx, cy + s * 0.3, s * 0.42, s * 0.1);
    cairo_fill(cr);
    int plates = 6;
    for (int i = 0; i < plates; ++i) {
        // The angles run from 0.08 to 0.92 of kPi, and the negated cosine below turns that into
        // left to right. One plate's a1 is the next one's a0, so plates share their edges; the
        // first spans 14.4 to 39.6 degrees.
        double a0 = kPi * (0.08 + 0.84 * i / plates), a1 = kPi * (0.08 + 0.84 * (i + 1) / plates);
        // The foot uses radius 0.42 and the top 0.16, giving the cone. The sine term lowers the
        // middle of the foot by up to 0.105 * s, so the lower edge bows towards the viewer.
        double bx0 = cx - s * 0.42 * std::cos(a0), bx1 = cx - s * 0.42 * std::cos(a1);
        double by0 = cy + s * 0.3 * std::sin(a0) * 0.35, by1 = cy + s * 0.3 * std::sin(a1) * 0.35;
        double tx0 = cx - s * 0.16 * std::cos(a0), tx1 = cx - s * 0.16 * std::cos(a1);
        cairo_new_path(cr);
        cairo_move_to(cr, bx0, by0 + s * 0.22);
        cairo_line_to(cr, tx0, cy - s * 0.22);
        cairo_line_to(cr, tx1, cy - s * 0.22);
        cairo_line_to(cr, bx1, by1 + s * 0.22);
        cairo_close_path(cr);
        SetSource(cr, i % 2 == 0 ? Lighter(shell, 0.25) : Darker(shell, 0.1));
        cairo_fill_preserve(cr);
        SetSource(cr, Darker(shell, 0.35));
        cairo_set_line_width(cr, s * 0.02);
        cairo_stroke(cr);
    }
    // The rim is slightly wider than the ring of plate tops (0.17 against 0.16) and hides their
    // straight edges; the dark opening then leaves a band of it visible.
    SetSource(cr, Darker(shell, 0.2));
    EllipsePath(cr, cx, cy - s * 0.22, s * 0.17, s * 0.07);
    cairo_fill(cr);
    SetSource(cr, ToColour(Rgb{0x3B, 0x2E, 0x2A}));
    EllipsePath(cr, cx, cy - s * 0.22, s * 0.11, s * 0.04);
    cairo_fill(cr);
}

}  // namespace

void AddPiecePainters(PainterTable& table) {
    // The list before each function holds the only names CheckPicture lets through, so it must
    // include each parameter the painter reads.
    table["scale"] = {{"shape", "colour"}, ScaleTile};
    table["scale_broken"] = {{"shape"}, BrokenScale};
    table["damage_tile"] = {{}, DamageTile};
    table["spine"] = {{"colour"}, Spine};
    table["barnacle"] = {{"colour"}, Barnacle};
}

}  // namespace assetgen
