// Panels, buttons and the small widgets of the screens. Sizes scale with the picture, so a line
// may ask for a bigger or smaller copy; the nine-slice pictures keep their rim inside the corners.
#include <cmath>
#include <numbers>

#include "Painter.h"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kCream{0xFF, 0xF6, 0xE5};
constexpr Rgb kBrown{0x4A, 0x2C, 0x12};
constexpr Rgb kOrange{0xFF, 0x9F, 0x1C};
constexpr Rgb kGold{0xFF, 0xC8, 0x3D};

// Cream panel: soft shadow, 6 px darker rim, radius 28 (at the 1920x1080 reference).
void Panel(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour fill = p.Shade("colour", kCream);
    double radius = p.Number("radius", 28);
    double rim = p.Number("rim", 6);
    double margin = p.Number("margin", 20);  // room for the shadow
    // The body sits 4 px above centre to leave more room for the shadow below. A 200x100 picture
    // with the defaults gets a 160x60 body at (20, 16), with 16 px free above it and 24 px below.
    double x = margin, y = margin - 4, bw = w - 2 * margin, bh = h - 2 * margin;
    SoftShadow(cr, x, y, bw, bh, radius, margin * 0.7, 5, 0.45);
    SetSource(cr, Darker(fill, 0.22));
    // The rim is a full darker shape; the body painted over it, inset by `rim`, leaves just the
    // border visible.
    RoundedRect(cr, x, y, bw, bh, radius);
    cairo_fill(cr);
    cairo_pattern_t* body = VerticalGradient(y, y + bh, Lighter(fill, 0.3), fill);
    cairo_set_source(cr, body);
    // Taking the rim off the radius keeps the inner and outer corner arcs concentric, so the
    // border is equally wide round the corners: 28 and 6 give 22. `rim` should therefore stay
    // below `radius`.
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, radius - rim);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
}

// Lifted button: darker lip below, lighter top, a gloss strip. Nine-slice friendly.
void Button(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour base = p.Shade("colour", kOrange);
    double radius = p.Number("radius", h * 0.32);
    double lip = h * 0.08, m = h * 0.06;
    // The face is shortened by the lip so that both fit inside the margin. At h = 100 the margin
    // is 6 and the lip 8: the face covers 6 to 86, and the lip reaches 94.
    double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m - lip;
    SoftShadow(cr, x, y + lip, bw, bh, radius, m, 1, 0.35);
    SetSource(cr, Darker(base, 0.3));
    // The lip is the face's own shape moved down and painted first, so that just a strip along the
    // bottom stays visible.
    RoundedRect(cr, x, y + lip, bw, bh, radius);
    cairo_fill(cr);
    cairo_pattern_t* body = VerticalGradient(y, y + bh, Lighter(base, 0.18), base);
    cairo_set_source(cr, body);
    RoundedRect(cr, x, y, bw, bh, radius);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.28));
    // The insets come from the face's height, not its width, so a wider button lengthens the gloss
    // strip without moving its ends away from the corners.
    RoundedRect(cr, x + bh * 0.12, y + bh * 0.08, bw - bh * 0.24, bh * 0.34, radius * 0.7);
    cairo_fill(cr);
    SetSource(cr, WithAlpha(Darker(base, 0.35), 0.9));
    // The floor of 2 px takes over below a height of 80, where the scaled line would become too
    // thin.
    cairo_set_line_width(cr, std::max(2.0, h * 0.025));
    // One outline goes round face and lip together, hence the height bh + lip. It is stroked last
    // so that the fills don't cover its inner half.
    RoundedRect(cr, x, y, bw, bh + lip, radius);
    cairo_stroke(cr);
}

// Round button with the same lifted look; the icon is placed on it by the layout.
void RoundButton(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour base = p.Shade("colour", kOrange);
    double s = std::min(w, h);
    double cx = w / 2.0, r = s * 0.44, lip = s * 0.05;
    // Raising the face by half the lip centres face and lip as a pair. In a 100 px square the face
    // starts at 3.5 and the lip ends at 96.5.
    double cy = h / 2.0 - lip / 2;
    SetSource(cr, WithAlpha(Colour{0.1, 0.06, 0.02}, 0.25));
    cairo_arc(cr, cx, cy + lip * 1.8, r, 0, 2 * kPi);
    cairo_fill(cr);
    SetSource(cr, Darker(base, 0.3));
    cairo_arc(cr, cx, cy + lip, r, 0, 2 * kPi);
    cairo_fill(cr);
    // The small inner circle lies up and to the left of the outer one, which puts the brightest
    // point there and makes the disc look domed.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r);
    AddStop(body, 0, Lighter(base, 0.35));
    AddStop(body, 1, base);
    cairo_set_source(cr, body);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.9));
    cairo_set_line_width(cr, s * 0.035);
    // The ring's outer edge lies at r - 0.02 s + 0.0175 s, just within the face, so the white
    // doesn't spill onto the lip.
    cairo_arc(cr, cx, cy, r - s * 0.02, 0, 2 * kPi);
    cairo_stroke(cr);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.3));
    EllipsePath(cr, cx, cy - r * 0.45, r * 0.6, r * 0.28);
    cairo_fill(cr);
}

void CloseButton(cairo_t* cr, int w, int h, const PainterParams& p) {
    // The parameters are passed on, so "colour" tints this button as it does the plain round one.
    // The cross has to follow, since RoundButton paints over the middle.
    RoundButton(cr, w, h, p);
    // The 0.025 s offset is half of RoundButton's lip and puts the cross at the centre of the
    // raised face. The two values have to change together.
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0 - s * 0.025, arm = s * 0.16;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first pass lays a wider, translucent dark cross slightly lower as a shadow, the second
    // the white one on top. Both arms go into one path and one stroke, so the shadow doesn't
    // darken twice where they cross.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0) {
            SetSource(cr, WithAlpha(Colour{0.35, 0.08, 0.05}, 0.35));
            cairo_set_line_width(cr, s * 0.13);
        } else {
            SetSource(cr, Colour{1, 1, 1});
            cairo_set_line_width(cr, s * 0.1);
        }
        double dy = pass == 0 ? s * 0.02 : 0;
        cairo_move_to(cr, cx - arm, cy - arm + dy);
        cairo_line_to(cr, cx + arm, cy + arm + dy);
        cairo_move_to(cr, cx + arm, cy - arm + dy);
        cairo_line_to(cr, cx - arm, cy + arm + dy);
        cairo_stroke(cr);
    }
}

// Tab with rounded top corners; the selected one is bright cream, the others tan.
void Tab(cairo_t* cr, int w, int h, const PainterParams& p) {
    bool selected = p.Number("selected", 0) != 0;
    Colour fill = selected ? ToColour(kCream) : ToColour(Rgb{0xE3, 0xC9, 0x9F});
    double r = h * 0.3, m = 4;
    auto path = [&](double inset) {
        // For any inset y + bh equals h, so the bottom edge stays on the picture's edge. The inset
        // body therefore leaves a rim on the left, top and right but none below, where the tab
        // meets its page.
        double x = m + inset, y = m + inset, bw = w - 2 * (m + inset), bh = h - m - inset;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y + bh);
        // cairo_arc first draws a line from the current point to its own start, which supplies the
        // left side here and the top edge in the next call.
        cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
        cairo_arc(cr, x + bw - r, y + r, r, 1.5 * kPi, 2 * kPi);
        cairo_line_to(cr, x + bw, y + bh);
        cairo_close_path(cr);
    };
    SetSource(cr, Darker(fill, 0.25));
    path(0);
    cairo_fill(cr);
    cairo_pattern_t* body = VerticalGradient(0, h, Lighter(fill, 0.25), fill);
    cairo_set_source(cr, body);
    path(5);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    if (selected) {
        SetSource(cr, ToColour(kOrange));
        // The marker spans the middle 60 % of the tab. Its radius is half its height, so its ends
        // are round.
        RoundedRect(cr, w * 0.2, m + 9, w * 0.6, h * 0.08, h * 0.04);
        cairo_fill(cr);
    }
}

// Level pip: an empty socket or a filled orange gem.
void Pip(cairo_t* cr, int w, int h, const PainterParams& p) {
    // Flags arrive as numbers; anything but 0 counts as set.
    bool full = p.Number("full", 0) != 0;
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0, r = s * 0.42;
    SetSource(cr, ToColour(Rgb{0x9C, 0x7A, 0x52}));
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    if (full) {
        Colour c = p.Shade("colour", kOrange);
        // The gradient runs out to r while the gem stops at 0.78 r, so the brown disc stays
        // visible as a rim around it.
        cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
        AddStop(g, 0, Lighter(c, 0.5));
        AddStop(g, 1, c);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        SetSource(cr, ToColour(Rgb{0xE8, 0xD8, 0xBE}));
        // Moving the pale disc down by 0.05 r leaves a brown ring 0.33 r thick at the top and 0.23
        // r at the bottom, which makes the socket look sunken.
        cairo_arc(cr, cx, cy + r * 0.05, r * 0.72, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// Bar frame: a dark capsule with an inset track; the fill goes inside it.
void BarFrame(cairo_t* cr, int w, int h, const PainterParams&) {
    double r = h / 2.0;
    SetSource(cr, ToColour(kBrown, 0.95));
    RoundedRect(cr, 0, 0, w, h, r);
    cairo_fill(cr);
    SetSource(cr, ToColour(Rgb{0x2A, 0x17, 0x08}, 0.85));
    // The track is 0.72 h high and its radius 0.36 h, exactly half of that, so its ends are half
    // circles like those of the frame.
    RoundedRect(cr, h * 0.14, h * 0.14, w - h * 0.28, h * 0.72, r * 0.72);
    cairo_fill(cr);
}

void BarFill(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour c = p.Shade("colour", kOrange);
    double r = h / 2.0;
    cairo_pattern_t* g = VerticalGradient(0, h, Lighter(c, 0.3), Darker(c, 0.12));
    cairo_set_source(cr, g);
    RoundedRect(cr, 0, 0, w, h, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.35));
    // The gloss begins 0.6 r in from either end to stay clear of the rounded caps; its radius is
    // half its height.
    RoundedRect(cr, r * 0.6, h * 0.14, w - r * 1.2, h * 0.22, h * 0.11);
    cairo_fill(cr);
}

// Five-point star with rounded tips: gold when earned, pale grey when not.
void Star(cairo_t* cr, int w, int h, const PainterParams& p) {
    bool full = p.Number("full", 1) != 0;
    double s = std::min(w, h), cx = w / 2.0, cy = h * 0.53;
    Colour fill = full ? ToColour(kGold) : ToColour(Rgb{0xD6, 0xCF, 0xC4});
    Colour rim = full ? ToColour(Rgb{0xE0, 0x7B, 0x16}) : ToColour(Rgb{0xA8, 0x9F, 0x92});
    // The soft tips come from this round join on the wide rim stroke, not from the star's path,
    // which has sharp corners.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StarPath(cr, cx, cy, s * 0.40, s * 0.19, 5, 0);
    SetSource(cr, rim);
    cairo_set_line_width(cr, s * 0.1);
    // The stroke straddles the path and the path is kept for the fill. The fill then covers the
    // inner half, leaving a rim 0.05 s wide.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = VerticalGradient(cy - s * 0.4, cy + s * 0.4, Lighter(fill, 0.45), fill);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (full) {
        SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.55));
        cairo_save(cr);
        cairo_translate(cr, cx - s * 0.08, cy - s * 0.12);
        cairo_rotate(cr, -0.5);
        // The unit circle becomes a tilted ellipse of 0.09 s by 0.05 s. cairo stores path points
        // in device space as they are added, and restore doesn't drop the path, so filling after
        // the restore still paints the ellipse.
        cairo_scale(cr, s * 0.09, s * 0.05);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_fill(cr);
    }
}

// Paints the box without its lid, for both states of the chest. The bands leave 0.12 of the width
// free on either side; Chest repeats the fractions 0.12 and 0.78 for the lid, so change them
// together.
void ChestBody(cairo_t* cr, double x, double y, double bw, double bh, double s) {
    Colour wood = ToColour(Rgb{0xB5, 0x6A, 0x2E});
    Colour band = ToColour(Rgb{0xF2, 0xB8, 0x32});
    cairo_pattern_t* g = VerticalGradient(y, y + bh, Lighter(wood, 0.1), Darker(wood, 0.25));
    cairo_set_source(cr, g);
    RoundedRect(cr, x, y, bw, bh, s * 0.04);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, Darker(wood, 0.4));
    cairo_set_line_width(cr, s * 0.02);
    for (int i = 1; i < 3; ++i) {
        cairo_move_to(cr, x, y + bh * i / 3.0);
        cairo_line_to(cr, x + bw, y + bh * i / 3.0);
    }
    cairo_stroke(cr);
    SetSource(cr, band);
    cairo_rectangle(cr, x + bw * 0.12, y, bw * 0.1, bh);
    cairo_rectangle(cr, x + bw * 0.78, y, bw * 0.1, bh);
    cairo_fill(cr);
}

// Treasure box of the album's star bar, closed or open.
void Chest(cairo_t* cr, int w, int h, const PainterParams& p) {
    bool open = p.Number("open", 0) != 0;
    double s = std::min(w, h);
    double x = (w - s * 0.8) / 2, bw = s * 0.8;
    // In a 200x100 picture s is 100: the chest is 80 wide from x = 60, and its body runs from y =
    // 48 to 86.
    double bodyY = h * 0.48, bodyH = s * 0.38;
    Colour wood = ToColour(Rgb{0xB5, 0x6A, 0x2E});
    Colour band = ToColour(Rgb{0xF2, 0xB8, 0x32});
    SetSource(cr, WithAlpha(Colour{0, 0, 0}, 0.18));
    EllipsePath(cr, w / 2.0, bodyY + bodyH + s * 0.03, bw * 0.55, s * 0.05);
    cairo_fill(cr);
    if (open) {
        // Lid swung back, the inside glowing with coins.
        SetSource(cr, Darker(wood, 0.35));
        // The raised lid ends exactly at bodyY, where the body begins.
        RoundedRect(cr, x, bodyY - s * 0.3, bw, s * 0.3, s * 0.08);
        cairo_fill(cr);
        SetSource(cr, band);
        cairo_rectangle(cr, x + bw * 0.12, bodyY - s * 0.3, bw * 0.1, s * 0.3);
        cairo_rectangle(cr, x + bw * 0.78, bodyY - s * 0.3, bw * 0.1, s * 0.3);
        cairo_fill(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, bodyY, 0, w / 2.0, bodyY, s * 0.45);
        AddStop(glow, 0, Colour{1, 0.95, 0.6, 0.9});
        AddStop(glow, 1, Colour{1, 0.9, 0.4, 0});
        cairo_set_source(cr, glow);
        // The glow fades to zero alpha at 0.45 s, so painting the whole surface tints just the
        // area round the opening. It comes before the coins, which keep their own colours.
        cairo_paint(cr);
        cairo_pattern_destroy(glow);
        for (int i = 0; i < 7; ++i) {
            // Seven coins spread from 0.18 to 0.84 of the chest's width, their centres cycling
            // through 0.02, 0.06 and 0.10 s above the edge so that the heap looks uneven.
            double cx = x + bw * (0.18 + 0.11 * i), cy = bodyY - s * (0.02 + 0.04 * (i % 3));
            SetSource(cr, ToColour(Rgb{0xE8, 0x9B, 0x10}));
            cairo_arc(cr, cx, cy, s * 0.07, 0, 2 * kPi);
            cairo_fill(cr);
            SetSource(cr, ToColour(kGold));
            cairo_arc(cr, cx, cy - s * 0.008, s * 0.055, 0, 2 * kPi);
            cairo_fill(cr);
        }
        // The body comes last here because the lower coins hang below bodyY; its front hides that
        // part, so they seem to lie inside.
        ChestBody(cr, x, bodyY, bw, bodyH, s);
    } else {
        ChestBody(cr, x, bodyY, bw, bodyH, s);
        double lidY = bodyY - s * 0.2;
        cairo_pattern_t* g = VerticalGradient(lidY, bodyY, Lighter(wood, 0.25), wood);
        cairo_set_source(cr, g);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, bodyY);
        // The curve doesn't reach its control points: its top lies at three quarters of their
        // height, 0.195 s above bodyY, almost exactly at lidY.
        cairo_curve_to(cr, x, lidY - s * 0.06, x + bw, lidY - s * 0.06, x + bw, bodyY);
        cairo_close_path(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        SetSource(cr, band);
        cairo_rectangle(cr, x + bw * 0.12, lidY - s * 0.02, bw * 0.1, bodyY - lidY + s * 0.02);
        cairo_rectangle(cr, x + bw * 0.78, lidY - s * 0.02, bw * 0.1, bodyY - lidY + s * 0.02);
        cairo_fill(cr);
        SetSource(cr, Darker(wood, 0.45));
        cairo_set_line_width(cr, s * 0.025);
        // The dark seam covers the joint between lid and body and so has to follow both.
        cairo_move_to(cr, x, bodyY);
        cairo_line_to(cr, x + bw, bodyY);
        cairo_stroke(cr);
        SetSource(cr, band);
        // The lock plate reaches from 0.06 s above the seam to 0.09 s below it, tying lid and body
        // together, and is painted over the seam line.
        RoundedRect(cr, w / 2.0 - s * 0.07, bodyY - s * 0.06, s * 0.14, s * 0.15, s * 0.03);
        cairo_fill(cr);
        SetSource(cr, Darker(wood, 0.6));
        cairo_arc(cr, w / 2.0, bodyY + s * 0.0, s * 0.025, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// Gold coin with a raised star, for the reward and money effects.
void Coin(cairo_t* cr, int w, int h, const PainterParams&) {
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0, r = s * 0.44;
    SetSource(cr, ToColour(Rgb{0xD9, 0x85, 0x0B}));
    // A darker disc 0.03 s lower shows beneath the face as the coin's thickness.
    cairo_arc(cr, cx, cy + s * 0.03, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r * 1.1);
    AddStop(g, 0, ToColour(Rgb{0xFF, 0xF0, 0x9A}));
    AddStop(g, 1, ToColour(Rgb{0xF5, 0xB8, 0x1E}));
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, ToColour(Rgb{0xE0, 0x93, 0x12}));
    cairo_set_line_width(cr, s * 0.03);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    StarPath(cr, cx, cy + s * 0.01, r * 0.45, r * 0.2, 5, 0);
    SetSource(cr, ToColour(Rgb{0xE8, 0x9B, 0x10}));
    cairo_fill(cr);
}

// Steering / walking arrow pointing right (flipx for left), translucent white with a dark edge.
void Arrow(cairo_t* cr, int w, int h, const PainterParams& p) {
    // One value drives both parts: the dark edge gets 0.6 of it, so the default of 0.75 gives an
    // edge alpha of 0.45.
    double alpha = p.Number("alpha", 0.75);
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.36, cy);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.32);
    cairo_line_to(cr, cx - s * 0.02, cy - s * 0.13);
    cairo_line_to(cr, cx - s * 0.34, cy - s * 0.13);
    cairo_line_to(cr, cx - s * 0.34, cy + s * 0.13);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.13);
    cairo_line_to(cr, cx - s * 0.02, cy + s * 0.32);
    cairo_close_path(cr);
    SetSource(cr, Colour{0.05, 0.15, 0.3, alpha * 0.6});
    cairo_set_line_width(cr, s * 0.07);
    // The edge goes first and keeps the path, so the white fill lies over the stroke's inner half
    // and the outer half remains as a border.
    cairo_stroke_preserve(cr);
    SetSource(cr, Colour{1, 1, 1, alpha});
    cairo_fill(cr);
}

void SliderKnob(cairo_t* cr, int w, int h, const PainterParams& p) {
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    SetSource(cr, WithAlpha(Colour{0.1, 0.05, 0}, 0.25));
    // The shadow has the knob's own radius and sits 0.04 s lower, ending 0.46 s below the centre
    // and so still inside the picture.
    cairo_arc(cr, cx, cy + s * 0.04, s * 0.42, 0, 2 * kPi);
    cairo_fill(cr);
    SetSource(cr, p.Shade("colour", kOrange));
    cairo_arc(cr, cx, cy, s * 0.42, 0, 2 * kPi);
    cairo_fill(cr);
    SetSource(cr, ToColour(kCream));
    cairo_arc(cr, cx, cy, s * 0.28, 0, 2 * kPi);
    cairo_fill(cr);
}

// Settings switch: green pill with the knob right when on, grey with the knob left when off.
void Toggle(cairo_t* cr, int w, int h, const PainterParams& p) {
    bool on = p.Number("on", 1) != 0;
    // r is half the track's height, which makes the pill's ends half circles. At h = 50 the margin
    // is 4 and r is 21.
    double m = h * 0.08, r = (h - 2 * m) / 2;
    Colour track = on ? ToColour(Rgb{0x5C, 0xC9, 0x5A}) : ToColour(Rgb{0xB9, 0xB2, 0xA8});
    SetSource(cr, Darker(track, 0.25));
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    cairo_fill(cr);
    SetSource(cr, track);
    // This 4 px border is fixed and doesn't scale with the picture, so r has to stay above 4.
    RoundedRect(cr, m + 4, m + 4, w - 2 * m - 8, h - 2 * m - 8, r - 4);
    cairo_fill(cr);
    // The knob is centred on the end cap's own centre: at 100x50 that is x = 75 when on and x = 25
    // when off.
    double kx = on ? w - m - r : m + r;
    SetSource(cr, WithAlpha(Colour{0, 0, 0}, 0.2));
    cairo_arc(cr, kx, h / 2.0 + 3, r * 0.82, 0, 2 * kPi);
    cairo_fill(cr);
    SetSource(cr, Colour{1, 1, 1});
    cairo_arc(cr, kx, h / 2.0, r * 0.82, 0, 2 * kPi);
    cairo_fill(cr);
}

// "NEW" ribbon behind the label of a species new to the album.
void Ribbon(cairo_t* cr, int w, int h, const PainterParams& p) {
    Colour c = p.Shade("colour", Rgb{0xE6, 0x39, 0x46});
    double notch = h * 0.35;
    cairo_new_path(cr);
    // Both ends are cut inwards by `notch` at mid-height. At 200x100 the right edge comes in to x
    // = 165 and the left to x = 35.
    cairo_move_to(cr, 0, h * 0.1);
    cairo_line_to(cr, w, h * 0.1);
    cairo_line_to(cr, w - notch, h * 0.5);
    cairo_line_to(cr, w, h * 0.9);
    cairo_line_to(cr, 0, h * 0.9);
    cairo_line_to(cr, notch, h * 0.5);
    cairo_close_path(cr);
    cairo_pattern_t* g = VerticalGradient(0, h, Lighter(c, 0.2), Darker(c, 0.15));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    SetSource(cr, WithAlpha(Colour{1, 1, 1}, 0.6));
    cairo_set_line_width(cr, 2);
    // At this height the slanted left edge is just 0.25 notch in, so starting at 0.7 notch keeps
    // the highlight on the ribbon.
    cairo_move_to(cr, notch * 0.7, h * 0.2);
    cairo_line_to(cr, w - notch * 0.7, h * 0.2);
    cairo_stroke(cr);
}

// Placeholder of a species not caught yet: a dark fish outline with a question mark.
void Unknown(cairo_t* cr, int w, int h, const PainterParams&) {
    double s = std::min(w, h), cx = w / 2.0, cy = h / 2.0;
    SetSource(cr, Colour{0.16, 0.23, 0.36, 0.85});
    EllipsePath(cr, cx - s * 0.05, cy, s * 0.32, s * 0.2);
    cairo_fill(cr);
    cairo_move_to(cr, cx + s * 0.22, cy);
    cairo_line_to(cr, cx + s * 0.44, cy - s * 0.17);
    cairo_line_to(cr, cx + s * 0.44, cy + s * 0.17);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, s * 0.34);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "?", &ext);
    SetSource(cr, Colour{1, 1, 1, 0.9});
    // move_to sets the text's baseline origin, not the corner of its ink, so the bearings are
    // subtracted to centre the visible glyph. The -0.05 s follows the centre of the fish's body,
    // which is shifted to make room for the tail.
    cairo_move_to(cr, cx - s * 0.05 - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, "?");
}

// A flat fill, e.g. the 50 % veil behind popups.
void Solid(cairo_t* cr, int, int, const PainterParams& p) {
    SetSource(cr, p.Shade("colour", Rgb{0, 0, 0}, p.Number("alpha", 1.0)));
    cairo_paint(cr);
}

}  // namespace

// Pairs each picture name with the parameter names its painter reads and the painter itself, so a
// parameter newly read in a painter belongs in its list too. "close_button" lists "colour" because
// it hands its parameters to RoundButton. Assigning through the index replaces an entry already
// stored under the same name.
void AddUiPainters(PainterTable& table) {
    table["panel"] = {{"colour", "radius", "rim", "margin"}, Panel};
    table["button"] = {{"colour", "radius"}, Button};
    table["round_button"] = {{"colour"}, RoundButton};
    table["close_button"] = {{"colour"}, CloseButton};
    table["tab"] = {{"selected"}, Tab};
    table["pip"] = {{"full", "colour"}, Pip};
    table["bar_frame"] = {{}, BarFrame};
    table["bar_fill"] = {{"colour"}, BarFill};
    table["star"] = {{"full"}, Star};
    table["chest"] = {{"open"}, Chest};
    table["coin"] = {{}, Coin};
    table["arrow"] = {{"alpha"}, Arrow};
    table["slider_knob"] = {{"colour"}, SliderKnob};
    table["toggle"] = {{"on"}, Toggle};
    table["ribbon"] = {{"colour"}, Ribbon};
    table["unknown"] = {{}, Unknown};
    table["solid"] = {{"colour", "alpha"}, Solid};
}

}  // namespace assetgen
