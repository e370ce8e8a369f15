// Small effect sprites: bubbles, sparkles, light rays and the knife's streak.
#include <cmath>
#include <numbers>

#include "Painter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// The gradient begins at half the radius and cairo extends its first stop inwards, so the middle
// stays almost clear at alpha 0.08 while the rim climbs to 0.85.
void Bubble(cairo_t* cr, int w, int h, const PainterParams&) {
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0, r = s * 0.44;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.5, cx, cy, r);
    AddStop(g, 0, Colour{0.8, 0.95, 1, 0.08});
    AddStop(g, 0.85, Colour{0.8, 0.95, 1, 0.35});
    AddStop(g, 1, Colour{1, 1, 1, 0.85});
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, Colour{1, 1, 1, 0.9});
    // Turns the unit circle into a small tilted ellipse at the upper left. The path keeps its
    // shape once built, so the matrix can be restored before the fill.
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.38, cy - r * 0.4);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, r * 0.22, r * 0.12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
}

// Four-point twinkle with a glow, for removed scales and rewards.
void Sparkle(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour c = p.Shade("colour", Rgb{0xFF, 0xF3, 0xB0});
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, s * 0.45);
    AddStop(glow, 0, WithAlpha(c, 0.7));
    AddStop(glow, 1, WithAlpha(c, 0));
    cairo_set_source(cr, glow);
    // Painting the whole picture is fine here: beyond s * 0.45 the last stop, with alpha 0,
    // carries on and leaves the corners clear.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        // Angle a points at the current tip, starting at the top, and b lies 45 degrees further
        // on. For s = 100 the tips are 48 pixels out but the control points only 7, which pulls
        // the sides inwards. Each curve ends at the next tip, so only the first needs a move.
        double a = i * kPi / 2 - kPi / 2, b = a + kPi / 4;
        double tip = s * 0.48, waist = s * 0.07;
        if (i == 0) cairo_move_to(cr, cx + tip * std::cos(a), cy + tip * std::sin(a));
        cairo_curve_to(cr, cx + waist * std::cos(a), cy + waist * std::sin(a), cx + waist * std::cos(b),
                       cy + waist * std::sin(b), cx + tip * std::cos(a + kPi / 2), cy + tip * std::sin(a + kPi / 2));
    }
    cairo_close_path(cr);
    SetSource(cr, Colour{1, 1, 1, 1});
    cairo_fill(cr);
}

// A soft beam of sunlight through the water; the scene drifts and fades copies of it.
void LightRay(cairo_t* cr, int w, int h, const PainterParams&) {
    cairo_new_path(cr);
    // The beam widens from 30% of the width at the top to 90% at the bottom. Its gradient reaches
    // alpha 0 at the bottom edge, so no hard end shows.
    cairo_move_to(cr, w * 0.35, 0);
    cairo_line_to(cr, w * 0.65, 0);
    cairo_line_to(cr, w * 0.95, h);
    cairo_line_to(cr, w * 0.05, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(g, 0, Colour{1, 1, 0.9, 0.35});
    AddStop(g, 1, Colour{1, 1, 0.9, 0});
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The short bright streak the knife leaves: brightest at the head (right end).
void Streak(cairo_t* cr, int w, int h, const PainterParams&) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(g, 0, Colour{1, 1, 1, 0});
    AddStop(g, 1, Colour{1, 1, 0.85, 0.95});
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    // The tail is a point at half height and the head a half circle of radius h * 0.4. The line
    // ends at h * 0.1, exactly where the arc starts, so the outline has no step. At 200 by 20 the
    // arc is centred on x = 190 and reaches 198.
    cairo_move_to(cr, 0, h / 2.0);
    cairo_line_to(cr, w - h / 2.0, h * 0.1);
    cairo_arc(cr, w - h / 2.0, h / 2.0, h * 0.4, -kPi / 2, kPi / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

// Each entry lists the parameter names the painter reads, followed by the painter. Only Sparkle
// reads one, so the other lists are empty.
void AddEffectPainters(PainterTable& table) {
    table["bubble"] = {{}, Bubble};
    table["sparkle"] = {{"colour"}, Sparkle};
    table["light_ray"] = {{}, LightRay};
    table["streak"] = {{}, Streak};
}

}  // namespace assetgen
