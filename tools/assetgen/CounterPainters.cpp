// The customer counter on deck: a wooden stall front of vertical planks under a thick top
// board, with a striped awning edge along the top, drawn at its deck size.
#include <cmath>

#include "Painter.h"

namespace assetgen {

namespace {

void Counter(cairo_t* cr, int w, int h, const PainterParams& p) {
    const Colour wood = p.Shade("colour", Rgb{0xB7, 0x7A, 0x45});
    const Colour stripe = p.Shade("stripe", Rgb{0xF2, 0x5C, 0x54});
    const double top = h * 0.30, board = h * 0.12, foot = h * 0.06;

    // Front: planks, each a shade apart, with dark seams.
    const int planks = 7;
    const double pw = w * 0.92 / planks, x0 = w * 0.04;
    for (int i = 0; i < planks; ++i) {
        const double shade = 0.08 * std::sin(i * 2.3);
        cairo_pattern_t* g = VerticalGradient(top, h - foot, Lighter(wood, 0.1 + shade), Darker(wood, 0.15 - shade));
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x0 + i * pw, top, pw, h - foot - top);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        SetSource(cr, Darker(wood, 0.45));
        cairo_rectangle(cr, x0 + i * pw, top, std::max(1.0, w * 0.004), h - foot - top);
        cairo_fill(cr);
    }
    // Foot rail and top board.
    SetSource(cr, Darker(wood, 0.4));
    RoundedRect(cr, 0, h - foot, w, foot, foot * 0.4);
    cairo_fill(cr);
    cairo_pattern_t* g = VerticalGradient(top - board, top + board * 0.3, Lighter(wood, 0.35), Darker(wood, 0.1));
    cairo_set_source(cr, g);
    RoundedRect(cr, 0, top - board, w, board * 1.3, board * 0.35);
    cairo_fill(cr);
    cairo_pattern_destroy(g);

    // Awning: a scalloped band of red and cream stripes over the board.
    const int scallops = 8;
    const double sw = static_cast<double>(w) / scallops, band = top - board - h * 0.02;
    for (int i = 0; i < scallops; ++i) {
        SetSource(cr, i % 2 == 0 ? stripe : ToColour(Rgb{0xFF, 0xF6, 0xE5}));
        cairo_move_to(cr, i * sw, 0);
        cairo_line_to(cr, (i + 1) * sw, 0);
        cairo_line_to(cr, (i + 1) * sw, band * 0.7);
        cairo_arc(cr, (i + 0.5) * sw, band * 0.7, sw / 2, 0, M_PI);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

}  // namespace

void AddCounterPainters(PainterTable& table) { table["counter"] = {{"colour", "stripe"}, Counter}; }

}  // namespace assetgen
