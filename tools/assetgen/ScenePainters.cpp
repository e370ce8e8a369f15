// Backgrounds of the world: sky, sea, waves, deck, the rock walls of the water column.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Painter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;

// Pale cyan at the top to white at the horizon, with a few soft clouds.
void Sky(cairo_t* cr, int w, int h, const PainterParams& p) {
    cairo_pattern_t* g = VerticalGradient(0, h, ToColour(Rgb{0xA8, 0xE6, 0xF5}), ToColour(Rgb{0xFF, 0xFF, 0xFF}));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // All the random choices below draw on this one generator, so adding or reordering calls
    // changes the clouds that follow.
    PaintRandom rnd(static_cast<std::uint64_t>(p.Number("seed", 3)));
    int clouds = static_cast<int>(p.Number("clouds", 4));
    for (int i = 0; i < clouds; ++i) {
        // Each cloud has its own slot of w / clouds and is centred in the slot's middle 60%. With
        // w = 1000 and four clouds, the second lies between x = 300 and 450.
        double cx = w * (i + rnd.Range(0.2, 0.8)) / clouds, cy = h * rnd.Range(0.15, 0.5);
        double size = h * rnd.Range(0.08, 0.14);
        for (int puff = 0; puff < 5; ++puff) {
            // Five puffs sit 0.8 of a radius apart around cx, so they overlap; the second and
            // fourth are raised by 0.35 of a radius to give a bumpy top.
            double px = cx + (puff - 2) * size * 0.8, py = cy - (puff % 2) * size * 0.35;
            cairo_pattern_t* c = cairo_pattern_create_radial(px, py, 0, px, py, size);
            AddStop(c, 0, Colour{1, 1, 1, 0.85});
            AddStop(c, 0.6, Colour{1, 1, 1, 0.6});
            // Fading to zero at the rim hides the edge of the circle filled below.
            AddStop(c, 1, Colour{1, 1, 1, 0});
            cairo_set_source(cr, c);
            cairo_arc(cr, px, py, size, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_pattern_destroy(c);
        }
    }
}

// The water column: turquoise at the surface, deep blue, then near-black navy at the bottom,
// so depth reads without a number. Faint horizontal banding keeps it from looking flat.
void Water(cairo_t* cr, int w, int h, const PainterParams&) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    // The stops are packed towards the top, so the colour changes fastest just below the surface.
    AddStop(g, 0.00, ToColour(Rgb{0x3F, 0xD6, 0xD0}));
    AddStop(g, 0.12, ToColour(Rgb{0x1F, 0xA8, 0xC4}));
    AddStop(g, 0.40, ToColour(Rgb{0x15, 0x5E, 0xB0}));
    AddStop(g, 0.72, ToColour(Rgb{0x0C, 0x2A, 0x6A}));
    AddStop(g, 1.00, ToColour(Rgb{0x05, 0x0A, 0x1E}));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Each band fills half of a 1/24 step: at h = 480 they start every 20 pixels and are 10 high.
    for (int band = 1; band < 24; ++band) {
        double y = h * band / 24.0;
        SetSource(cr, Colour{1, 1, 1, 0.025});
        cairo_rectangle(cr, 0, y, w, h / 48.0);
        cairo_fill(cr);
    }
}

// Horizontally tileable wave strip: sine sums with whole periods across the width meet at the
// edges; water below the crest, a foam line on it, transparent above.
void Waves(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour water = p.Shade("colour", Rgb{0x3F, 0xD6, 0xD0});
    // The cast drops any fraction, so 4.5 becomes 4. Whole periods make crest(0) equal crest(w); a
    // fraction would leave a step at the seam between tiles.
    int periods = static_cast<int>(p.Number("periods", 4));
    auto crest = [&](double x) {
        double t = 2 * kPi * x / w;
        // The two amplitudes add up to at most 0.19, so the crest stays between 0.23 and 0.61 of
        // the height.
        return h * (0.42 + 0.14 * std::sin(periods * t) + 0.05 * std::sin(2 * periods * t + 1.3));
    };
    // Starts a new sub-path at the left edge and includes x = w, so the line reaches both sides.
    // The caller clears the old path and decides whether to close the new one.
    auto trace = [&](double dy) {
        cairo_move_to(cr, 0, crest(0) + dy);
        for (int x = 1; x <= w; ++x) cairo_line_to(cr, x, crest(x) + dy);
    };
    cairo_new_path(cr);
    trace(0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = VerticalGradient(h * 0.25, h, Lighter(water, 0.15), Darker(water, 0.12));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The crest is traced again on its own because the filled shape also had sides and a bottom,
    // which must not get foam.
    cairo_new_path(cr);
    trace(0);
    SetSource(cr, Colour{1, 1, 1, 0.95});
    cairo_set_line_width(cr, h * 0.07);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // A fainter copy of the crest, 16% of the height lower, reads as a second ripple in the water.
    trace(h * 0.16);
    SetSource(cr, Colour{1, 1, 1, 0.3});
    cairo_set_line_width(cr, h * 0.03);
    cairo_stroke(cr);
}

// The generator is taken by reference so that drawing a plank advances the caller's sequence and
// the next plank gets other grain.
void Plank(cairo_t* cr, double x, double y, double pw, double ph, Colour wood, PaintRandom& rnd) {
    cairo_pattern_t* g = VerticalGradient(y, y + ph, Lighter(wood, 0.12), Darker(wood, 0.1));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, y, pw, ph);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, WithAlpha(Darker(wood, 0.35), 0.35));
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 3; ++i) {
        double gy = y + ph * rnd.Range(0.2, 0.8);
        cairo_move_to(cr, x, gy);
        // A grain line begins and ends at the same height and only its control points wander, by
        // up to 3 pixels.
        cairo_curve_to(cr, x + pw * 0.3, gy + rnd.Range(-3, 3), x + pw * 0.7, gy + rnd.Range(-3, 3), x + pw, gy);
        cairo_stroke(cr);
    }
}

// The boat deck across the top of the world: rail, planks, and the hull side down to the sea.
void Deck(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour wood = p.Shade("colour", Rgb{0xC8, 0x8A, 0x4E});
    Colour hull = ToColour(Rgb{0xD9, 0x4F, 0x3D});
    PaintRandom rnd(7);
    // The picture is stacked by fractions of its height: at h = 500 the planks run from 110 to 300
    // and the hull takes the rest.
    double railH = h * 0.14, deckY = h * 0.22, deckH = h * 0.38, hullY = deckY + deckH;
    // Rail posts and beam.
    for (double x = w * 0.03; x < w; x += w / 16.0) {
        SetSource(cr, Darker(wood, 0.3));
        // Posts begin inside the beam's height, and the beam is drawn after them, so it covers
        // their tops.
        cairo_rectangle(cr, x, railH * 0.5, w * 0.012, deckY - railH * 0.5);
        cairo_fill(cr);
    }
    SetSource(cr, Darker(wood, 0.2));
    RoundedRect(cr, 0, railH * 0.3, w, railH * 0.45, railH * 0.2);
    cairo_fill(cr);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.25));
    cairo_rectangle(cr, 0, railH * 0.34, w, railH * 0.08);
    cairo_fill(cr);
    // Deck planks, staggered joints.
    int rows = 4;
    for (int r = 0; r < rows; ++r) {
        // Taking 2 pixels off leaves a thin seam under each row; Plank gets the same gap sideways
        // through x + 1 and pw - 2.
        double py = deckY + deckH * r / rows, ph = deckH / rows - 2;
        // Odd rows start half a plank to the left of the picture. At w = 1000 a plank is 200 wide,
        // so those rows begin at -100 and the surface edge cuts the first one.
        double pw = w / 5.0, offset = (r % 2) * pw / 2;
        for (double x = -offset; x < w; x += pw) {
            Colour shade = Mix(wood, Darker(wood, 0.15), rnd.Next());
            Plank(cr, x + 1, py, pw - 2, ph, shade, rnd);
        }
    }
    // Hull: red with a white stripe, darker towards the waterline.
    cairo_pattern_t* g = VerticalGradient(hullY, h, hull, Darker(hull, 0.35));
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, hullY, w, h - hullY);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, ToColour(Rgb{0xFF, 0xF6, 0xE5}));
    // The stripe covers 18% to 32% of the hull's height.
    cairo_rectangle(cr, 0, hullY + (h - hullY) * 0.18, w, (h - hullY) * 0.14);
    cairo_fill(cr);
    SetSource(cr, WithAlpha(Colour{0, 0, 0}, 0.25));
    // A thin shadow where the deck overhangs the hull, drawn last so that it darkens the finished
    // paint.
    cairo_rectangle(cr, 0, hullY, w, 4);
    cairo_fill(cr);
}

// Rock wall of the water column (left side; flipx gives the right side). Tileable vertically:
// the edge wobble uses whole periods over the height and the stones wrap around.
void Wall(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour rock = p.Shade("colour", Rgb{0x3A, 0x4E, 0x63});
    PaintRandom rnd(static_cast<std::uint64_t>(p.Number("seed", 11)));
    double phase1 = rnd.Range(0, 2 * kPi), phase2 = rnd.Range(0, 2 * kPi);
    auto edge = [&](double y) {
        double t = 2 * kPi * y / h;
        // The factors 2 and 5 must stay whole numbers, or edge(0) and edge(h) would differ and the
        // tiles would not join. The edge keeps between 0.43 and 0.81 of the width.
        return w * (0.62 + 0.12 * std::sin(2 * t + phase1) + 0.07 * std::sin(5 * t + phase2));
    };
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    for (int y = 0; y <= h; y += 2) cairo_line_to(cr, edge(y), y);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(g, 0, Darker(rock, 0.35));
    AddStop(g, 1, Lighter(rock, 0.12));
    cairo_set_source(cr, g);
    // The path is kept because the clip below reuses it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Stones can lie further right than the edge reaches, so they are clipped to the wall. The
    // save and restore pair ends the clip before the moss, whose stroke straddles the edge.
    cairo_save(cr);
    cairo_clip(cr);
    // The count follows the wall's proportions: 100 x 800 gives 800 / 25 = 32 stones, so longer
    // walls are as densely covered.
    int stones = static_cast<int>(h / (w * 0.25));
    for (int i = 0; i < stones; ++i) {
        double sy = rnd.Range(0, h), sx = rnd.Range(0, w * 0.7), r = w * rnd.Range(0.08, 0.16);
        Colour c = Mix(Lighter(rock, 0.15), Darker(rock, 0.2), rnd.Next());
        // Each stone is drawn one height above, in place and one height below. A stone cut off by
        // the bottom edge therefore continues at the top, and the tile repeats without a break.
        for (double wrap : {-1.0, 0.0, 1.0}) {
            double y = sy + wrap * h;
            // The darker, slightly lower ellipse goes first, so only a rim of it shows beneath the
            // stone.
            SetSource(cr, WithAlpha(Darker(c, 0.4), 0.5));
            EllipsePath(cr, sx, y + r * 0.12, r, r * 0.75);
            cairo_fill(cr);
            SetSource(cr, c);
            EllipsePath(cr, sx, y, r, r * 0.7);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // Moss along the edge.
    cairo_new_path(cr);
    // No move is needed: without a current point the first cairo_line_to acts as one. The path
    // stays open, so moss follows only the edge and not the wall's other sides.
    for (int y = 0; y <= h; y += 2) cairo_line_to(cr, edge(y), y);
    SetSource(cr, Colour{0.35, 0.62, 0.45, 0.55});
    cairo_set_line_width(cr, w * 0.04);
    cairo_stroke(cr);
}

// A rock jutting out of the left wall (flipx for the right wall): a lumpy half-ellipse, its
// outline smoothed through jittered points, flat against the wall edge.
void Rock(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour rock = p.Shade("colour", Rgb{0x46, 0x5C, 0x72});
    PaintRandom rnd(static_cast<std::uint64_t>(p.Number("seed", 1)));
    // Nine segments need ten points, hence the n + 1 arrays and the inclusive loop.
    constexpr int n = 9;
    double px[n + 1], py[n + 1];
    for (int i = 0; i <= n; ++i) {
        double a = -kPi / 2 + kPi * i / n;  // top to bottom around the tip
        double k = (i == 0 || i == n) ? 1.0 : rnd.Range(0.86, 1.0);
        // The two end points are pinned to x = 0 so the rock sits flat against the wall. The
        // points between have a positive cosine, which the fractional power needs; that power
        // widens the shape, raising 0.5 to about 0.59. Jitter only pulls inwards, so the tip stays
        // within 0.97 of the width.
        px[i] = i == 0 || i == n ? 0 : w * 0.97 * std::pow(std::cos(a), 0.75) * k;
        // Even with the largest jitter, 0.45 * 1.04 = 0.468 of the height from the middle, the
        // outline's points stay inside the picture.
        py[i] = h / 2.0 + h * 0.45 * std::sin(a) * (i == 0 || i == n ? 1.0 : rnd.Range(0.92, 1.04));
    }
    auto outline = [&] {
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 0; i < n; ++i) {
            // Catmull-Rom through the points, as cubic Bezier segments.
            int a = std::max(0, i - 1), d = std::min(n, i + 2);
            // Each control point lies a sixth of the way along the chord between the neighbouring
            // points, so consecutive segments share a tangent. The clamped indices let an end
            // point stand in for the neighbour it lacks.
            cairo_curve_to(cr, px[i] + (px[i + 1] - px[a]) / 6, py[i] + (py[i + 1] - py[a]) / 6,
                           px[i + 1] - (px[d] - px[i]) / 6, py[i + 1] - (py[d] - py[i]) / 6, px[i + 1], py[i + 1]);
        }
    };
    cairo_new_path(cr);
    outline();
    cairo_close_path(cr);
    cairo_pattern_t* g = VerticalGradient(0, h, Lighter(rock, 0.25), Darker(rock, 0.4));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Sunlit top face and a shadowed underside give it some volume.
    cairo_save(cr);
    cairo_new_path(cr);
    outline();
    cairo_close_path(cr);
    // Keeps the two ellipses below within the rock. The restore lifts the clip before the final
    // stroke, which would otherwise lose the outer half of its line.
    cairo_clip(cr);
    SetSource(cr, Colour{1, 1, 1, 0.12});
    EllipsePath(cr, w * 0.3, h * 0.22, w * 0.55, h * 0.2);
    cairo_fill(cr);
    SetSource(cr, Colour{0.35, 0.62, 0.45, 0.55});
    EllipsePath(cr, w * 0.25, h * 0.08, w * 0.4, h * 0.07);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    // Left open this time, so no dark line is drawn down the side that touches the wall.
    outline();
    SetSource(cr, Darker(rock, 0.5));
    // The 2 pixel minimum keeps the outline visible on small rocks.
    cairo_set_line_width(cr, std::max(2.0, h * 0.02));
    cairo_stroke(cr);
}

// Dashed depth line every 10 m.
void DepthLine(cairo_t* cr, int w, int h, const PainterParams& p) {
    double alpha = p.Number("alpha", 0.55);
    SetSource(cr, Colour{1, 1, 1, alpha});
    double dash = h * 3.0;
    // Only whole dashes are drawn. With h = 10 and w = 100 a dash is 30 long and the step 51, so
    // dashes start at 5 and 56, and one at 107 would not fit.
    for (double x = h / 2.0; x + dash <= w; x += dash * 1.7) {
        // The radius is half the dash's thickness, which makes the ends fully round.
        RoundedRect(cr, x, h * 0.25, dash, h * 0.5, h * 0.25);
        cairo_fill(cr);
    }
}

// The scraping screen's wooden board.
void Board(cairo_t* cr, int w, int h, const PainterParams&) {
    Colour wood = ToColour(Rgb{0xD9, 0xA4, 0x6C});
    PaintRandom rnd(5);
    int planks = 7;
    for (int i = 0; i < planks; ++i) {
        // The casts keep fractional widths: 1000 / 7 as an integer is 142, and seven such planks
        // would leave 6 pixels bare at the right.
        double x = w * i / static_cast<double>(planks), pw = w / static_cast<double>(planks);
        Colour c = Mix(wood, Darker(wood, 0.12), rnd.Next());
        SetSource(cr, c);
        cairo_rectangle(cr, x, 0, pw, h);
        cairo_fill(cr);
        SetSource(cr, WithAlpha(Darker(wood, 0.4), 0.25));
        cairo_set_line_width(cr, 2);
        for (int g = 0; g < 6; ++g) {
            double gx = x + pw * rnd.Range(0.1, 0.9);
            cairo_move_to(cr, gx, 0);
            // The grain returns to gx at the bottom; only the control points sway, by up to 12
            // pixels whatever the plank's width.
            cairo_curve_to(cr, gx + rnd.Range(-12, 12), h * 0.33, gx + rnd.Range(-12, 12), h * 0.66, gx, h);
            cairo_stroke(cr);
        }
        SetSource(cr, WithAlpha(Darker(wood, 0.5), 0.5));
        // Drawn after the grain so that the seam stays dark along the plank's left edge.
        cairo_rectangle(cr, x, 0, 3, h);
        cairo_fill(cr);
    }
    // A vignette over the finished planks: clear within 0.3 of the height from the centre, then
    // darkening towards the sides.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.3, w / 2.0, h / 2.0, w * 0.65);
    AddStop(v, 0, Colour{0, 0, 0, 0});
    AddStop(v, 1, Colour{0.2, 0.1, 0, 0.45});
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// The barnacle screen's rock pool: shallow teal water over pebbles.
void RockPool(cairo_t* cr, int w, int h, const PainterParams&) {
    cairo_pattern_t* g = VerticalGradient(0, h, ToColour(Rgb{0x5F, 0xD3, 0xC8}), ToColour(Rgb{0x1E, 0x7F, 0x9A}));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    PaintRandom rnd(9);
    for (int i = 0; i < 90; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h), r = h * rnd.Range(0.015, 0.05);
        // The rim is the outer 12% at the left and right and the lowest 15%; the top is not part
        // of it.
        bool rim = x < w * 0.12 || x > w * 0.88 || y > h * 0.85;
        // Only pebbles away from the rim can be skipped, so they gather at the sides and bottom
        // and the middle stays clearer. The 90 passes are thus an upper limit on the pebbles
        // drawn.
        if (!rim && rnd.Next() < 0.7) continue;
        Colour c = Mix(ToColour(Rgb{0x8A, 0x8F, 0x92}), ToColour(Rgb{0xC9, 0xB8, 0x9A}), rnd.Next());
        SetSource(cr, WithAlpha(c, 0.85));
        EllipsePath(cr, x, y, r * 1.3, r);
        cairo_fill(cr);
    }
    SetSource(cr, Colour{1, 1, 1, 0.12});
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 30; ++i) {
        double x = rnd.Range(0, w), y = rnd.Range(0, h), r = rnd.Range(20, 70);
        // Makes sure there is no current point, from which cairo_arc would draw a straight line to
        // its start.
        cairo_new_sub_path(cr);
        // The start lies in the first half turn and the end in the second, so the end does not
        // come before the start and the ripples vary from short arcs to nearly full circles.
        cairo_arc(cr, x, y, r, rnd.Range(0, kPi), rnd.Range(kPi, 2 * kPi));
        cairo_stroke(cr);
    }
}

// The scraping table in the middle of the deck.
void Table(cairo_t* cr, int w, int h, const PainterParams&) {
    Colour wood = ToColour(Rgb{0xA8, 0x6B, 0x3A});
    SetSource(cr, Darker(wood, 0.35));
    // The legs mirror each other: the left one ends at 0.19 of the width and the right one starts
    // at 0.81. They are painted first, so the parts above hide their upper ends.
    cairo_rectangle(cr, w * 0.12, h * 0.3, w * 0.07, h * 0.7);
    cairo_rectangle(cr, w * 0.81, h * 0.3, w * 0.07, h * 0.7);
    cairo_fill(cr);
    SetSource(cr, Darker(wood, 0.2));
    RoundedRect(cr, 0, h * 0.22, w, h * 0.14, h * 0.04);
    cairo_fill(cr);
    cairo_pattern_t* g = VerticalGradient(0, h * 0.25, Lighter(wood, 0.3), wood);
    cairo_set_source(cr, g);
    // The top reaches down to 0.27 of the height and the darker slab begins at 0.22, so the
    // overlap leaves no gap between them.
    RoundedRect(cr, 0, h * 0.05, w, h * 0.22, h * 0.05);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace

void AddScenePainters(PainterTable& table) {
    // An empty list, as for "water", means that any parameter on such a manifest line is rejected
    // by CheckPicture.
    table["sky"] = {{"seed", "clouds"}, Sky};
    table["water"] = {{}, Water};
    table["waves"] = {{"colour", "periods"}, Waves};
    table["deck"] = {{"colour"}, Deck};
    table["wall"] = {{"colour", "seed"}, Wall};
    table["rock"] = {{"colour", "seed"}, Rock};
    table["depth_line"] = {{"alpha"}, DepthLine};
    table["board"] = {{}, Board};
    table["rock_pool"] = {{}, RockPool};
    table["table"] = {{}, Table};
}

}  // namespace assetgen
