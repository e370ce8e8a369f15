/*
 * Paints a picture's listed marks straight onto its cairo surface. PaintMarks packs the context,
 * size, accent and a seed into one Canvas, then looks up each listed name in a static map and
 * calls its painter. The painters place shapes by fractions of the picture's size and differ in
 * how they composite: over existing pixels, behind them, or over everything. The marks of an entry
 * share one context, so their order matters, and colour or line settings made outside a
 * save/restore pair carry over to the next mark.
 */
#include "SpeciesMarks.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "Draw.h"

namespace assetgen {
namespace {

struct Canvas {
    cairo_t* cr;
    double w, h;
    Colour accent;
    std::uint64_t seed;
};

using Mark = std::function<void(const Canvas&)>;

constexpr Colour kWhite{1, 1, 1, 1};
constexpr Colour kEdge{0.29, 0.17, 0.07, 0.9};

// Paints only where the picture already is, keeping its outline.
void OnBody(const Canvas& c, const std::function<void()>& paint) {
    // ATOP leaves the destination's alpha as it was, so soft edges stay soft. The restore brings
    // back the previous operator, along with any colour or line settings `paint` changed.
    cairo_save(c.cr);
    cairo_set_operator(c.cr, CAIRO_OPERATOR_ATOP);
    paint();
    cairo_restore(c.cr);
}

// Paints only where the picture is not, behind it.
void Behind(const Canvas& c, const std::function<void()>& paint) {
    cairo_save(c.cr);
    // DEST_OVER composites the existing pixels on top of the new ones: an opaque body hides the
    // paint, a translucent one lets it show through.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OVER);
    paint();
    cairo_restore(c.cr);
}

void Halo(const Canvas& c, Colour colour, double strength) {
    Behind(c, [&] {
        // The gradient reaches zero alpha at half the width, so painting the whole surface adds
        // nothing beyond that circle: 100 px from the centre in a 200 px wide picture.
        cairo_pattern_t* p = cairo_pattern_create_radial(c.w * 0.5, c.h * 0.55, 0, c.w * 0.5, c.h * 0.55, c.w * 0.5);
        AddStop(p, 0.0, WithAlpha(colour, strength));
        AddStop(p, 0.55, WithAlpha(colour, strength * 0.55));
        AddStop(p, 1.0, WithAlpha(colour, 0));
        cairo_set_source(c.cr, p);
        cairo_paint(c.cr);
        cairo_pattern_destroy(p);
    });
}

void Bands(const Canvas& c) {
    OnBody(c, [&] {
        for (double x : {0.36, 0.56, 0.74}) {
            const double half = c.w * 0.045;
            SetSource(c.cr, kEdge);
            // The dark bar is wider than the white one painted over it. At width 200 it measures
            // 25.2 px against 18 px, which leaves a 3.6 px edge on each side.
            cairo_rectangle(c.cr, c.w * x - half - c.w * 0.018, 0, 2 * half + c.w * 0.036, c.h);
            cairo_fill(c.cr);
            SetSource(c.cr, kWhite);
            cairo_rectangle(c.cr, c.w * x - half, 0, 2 * half, c.h);
            cairo_fill(c.cr);
        }
    });
}

void Spots(const Canvas& c) {
    PaintRandom random(c.seed);
    OnBody(c, [&] {
        SetSource(c.cr, c.accent);
        for (int i = 0; i < 26; ++i) {
            // Positions and radii come from one random sequence, so changing the order or number
            // of draws moves the spots that follow.
            const double x = random.Range(0.18, 0.82) * c.w, y = random.Range(0.3, 0.85) * c.h;
            cairo_arc(c.cr, x, y, random.Range(0.018, 0.034) * c.w, 0, 2 * std::numbers::pi);
            cairo_fill(c.cr);
        }
    });
}

void Stripes(const Canvas& c) {
    OnBody(c, [&] {
        SetSource(c.cr, WithAlpha(Darker(c.accent, 0.1), 0.85));
        cairo_set_line_width(c.cr, c.w * 0.03);
        cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 7; ++i) {
            // Seven stripes start at 0.20 to 0.74 of the width. The first control point pulls
            // right and the second left, which makes the wave.
            const double x = c.w * (0.2 + i * 0.09);
            cairo_move_to(c.cr, x, c.h * 0.22);
            cairo_curve_to(c.cr, x + c.w * 0.05, c.h * 0.32, x - c.w * 0.04, c.h * 0.42, x + c.w * 0.02, c.h * 0.55);
            cairo_stroke(c.cr);
        }
    });
}

void Belly(const Canvas& c) {
    OnBody(c, [&] {
        cairo_pattern_t* p = VerticalGradient(c.h * 0.55, c.h * 0.85, WithAlpha(kWhite, 0), WithAlpha(kWhite, 0.75));
        cairo_set_source(c.cr, p);
        cairo_paint(c.cr);
        cairo_pattern_destroy(p);
    });
}

void GlowDot(const Canvas& c, double x, double y, double r, Colour colour) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r * 2.4);
    // Full colour reaches 0.35 of the 2.4 r disc and then fades to its rim: with r = 10 the core
    // is 8.4 px in radius and the whole light 24 px.
    AddStop(p, 0, colour);
    AddStop(p, 0.35, colour);
    AddStop(p, 1, WithAlpha(colour, 0));
    cairo_set_source(c.cr, p);
    cairo_arc(c.cr, x, y, r * 2.4, 0, 2 * std::numbers::pi);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
}

void Photophores(const Canvas& c) {
    OnBody(c, [&] {
        for (int i = 0; i < 7; ++i)
            GlowDot(c, c.w * (0.3 + i * 0.075), c.h * (0.74 - 0.02 * std::sin(i * 0.9)), c.w * 0.016, c.accent);
    });
}

void Finlets(const Canvas& c) {
    SetSource(c.cr, c.accent);
    for (int i = 0; i < 4; ++i) {
        const double x = c.w * (0.22 + i * 0.055);
        for (double y : {0.36, 0.8}) {
            // `dir` points the tips away from the body: the row at 0.36 rises to 0.30, the row at
            // 0.8 drops to 0.86. Without OnBody they may stand out past the outline.
            const double dir = y < 0.5 ? -1 : 1;
            cairo_move_to(c.cr, x, c.h * y);
            cairo_line_to(c.cr, x - c.w * 0.05, c.h * (y + dir * 0.06));
            cairo_line_to(c.cr, x + c.w * 0.015, c.h * y);
            cairo_close_path(c.cr);
            cairo_fill(c.cr);
        }
    }
}

void Glow(const Canvas& c) { Halo(c, c.accent, 0.75); }

void Ghost(const Canvas& c) {
    cairo_save(c.cr);
    // DEST_IN multiplies the alpha already there by 0.72, thinning earlier marks too. The halo
    // follows afterwards so that it keeps its own strength and shows through the body.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_IN);
    cairo_set_source_rgba(c.cr, 0, 0, 0, 0.72);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    Halo(c, Colour{0.85, 0.95, 1.0, 1}, 0.6);
}

void Lure(const Canvas& c) {
    SetSource(c.cr, Colour{0.35, 0.25, 0.3, 1});
    cairo_set_line_width(c.cr, c.w * 0.025);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c.cr, c.w * 0.6, c.h * 0.3);
    cairo_curve_to(c.cr, c.w * 0.62, c.h * 0.05, c.w * 0.86, c.h * 0.02, c.w * 0.9, c.h * 0.16);
    cairo_stroke(c.cr);
    GlowDot(c, c.w * 0.9, c.h * 0.19, c.w * 0.04, c.accent);
}

void Hammer(const Canvas& c) {
    const Colour grey{0.55, 0.55, 0.57, 1};
    cairo_pattern_t* p = VerticalGradient(c.h * 0.1, c.h * 0.55, Lighter(grey, 0.25), Darker(grey, 0.2));
    cairo_set_source(c.cr, p);
    RoundedRect(c.cr, c.w * 0.8, c.h * 0.1, c.w * 0.12, c.h * 0.46, c.w * 0.05);
    cairo_fill(c.cr);
    cairo_pattern_destroy(p);
    SetSource(c.cr, Colour{0.1, 0.1, 0.12, 1});
    for (double y : {0.15, 0.51}) {
        cairo_arc(c.cr, c.w * 0.86, c.h * y, c.w * 0.022, 0, 2 * std::numbers::pi);
        cairo_fill(c.cr);
    }
}

void Sparkles(const Canvas& c) {
    SetSource(c.cr, Lighter(c.accent, 0.35));
    // Rows hold x, y and size. Size is scaled by the width alone, so the stars keep their
    // proportions on a picture that is not square.
    const double spots[][3] = {{0.14, 0.2, 0.07}, {0.86, 0.12, 0.05}, {0.9, 0.84, 0.06}, {0.1, 0.82, 0.045}};
    for (const auto& s : spots) {
        StarPath(c.cr, c.w * s[0], c.h * s[1], c.w * s[2], c.w * s[2] * 0.28, 4, 0);
        cairo_fill(c.cr);
    }
}

const std::map<std::string, Mark>& Marks() {
    // Adding a mark here is enough for both PaintMarks and MarkNames. The map sorts its keys, so
    // MarkNames returns them alphabetically rather than in this order.
    static const std::map<std::string, Mark> marks{
        {"bands", Bands},       {"spots", Spots}, {"stripes", Stripes}, {"belly", Belly}, {"photophores", Photophores},
        {"finlets", Finlets},   {"glow", Glow},   {"ghost", Ghost},     {"lure", Lure},   {"hammer", Hammer},
        {"sparkles", Sparkles},
    };
    return marks;
}

}  // namespace

const std::vector<std::string>& MarkNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, mark] : Marks()) out.push_back(name);
        return out;
    }();
    return names;
}

void PaintMarks(cairo_surface_t* surface, const PictureEntry& entry) {
    if (entry.marks.empty()) return;
    cairo_t* cr = cairo_create(surface);
    std::uint64_t seed = 0;
    // Polynomial hash of the key, wrapping on overflow: "ab" gives 97 * 131 + 98 = 12805. The cast
    // keeps the result the same whether plain char is signed or not.
    for (char ch : entry.key) seed = seed * 131 + static_cast<unsigned char>(ch);
    const Canvas canvas{cr, static_cast<double>(entry.width), static_cast<double>(entry.height),
                        ToColour(entry.accent.value_or(Rgb{255, 255, 255})), seed};
    for (const std::string& name : entry.marks) Marks().at(name)(canvas);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

}  // namespace assetgen
