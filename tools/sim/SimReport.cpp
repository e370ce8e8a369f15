/*
 * Turns the per-seed, per-day records of a simulation into text or a picture. The table and the
 * plot first pass the records through one averaging step, which yields a single record per day in
 * rising day order, while the CSV writes the records as they came. Nothing is shared between
 * calls, and only the plot touches the disk, so only it can report a failure.
 */
#include "SimReport.h"

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace {

// Mean over seeds of each day's figures.
std::vector<SimDay> Means(const std::vector<SimDay>& days) {
    // The ordered map makes the result ascend by day whatever the input order; the plot relies on
    // this when it takes the last element as the last day. The pointers refer into the caller's
    // vector, which outlives them.
    std::map<int, std::vector<const SimDay*>> byDay;
    for (const auto& d : days) byDay[d.day].push_back(&d);
    std::vector<SimDay> out;
    for (const auto& [day, list] : byDay) {
        SimDay m;
        m.day = day;
        double money = 0, knife = 0, rod = 0, hook = 0, mat = 0, cust = 0, stars = 0, casts = 0, quality = 0,
               earned = 0;
        for (const SimDay* d : list) {
            money += d->money, knife += d->knife, rod += d->rod, hook += d->hook, mat += d->mat;
            cust += d->customers, stars += d->stars, casts += d->casts, quality += d->quality, earned += d->earned;
        }
        // The divisor is the count of records for this day, so a day that only some seeds have is
        // averaged over those alone.
        const double n = static_cast<double>(list.size());
        // Adding a half before truncating rounds non-negative means to the nearest whole: knife
        // levels 2 and 3 give 2.5 + 0.5, so 3. Quality skips this and keeps its fraction.
        auto r = [n](double v) { return static_cast<int>(v / n + 0.5); };
        m.money = r(money), m.knife = r(knife), m.rod = r(rod), m.hook = r(hook), m.mat = r(mat);
        m.customers = r(cust), m.stars = r(stars), m.casts = r(casts), m.earned = r(earned);
        m.quality = quality / n;
        out.push_back(m);
    }
    return out;
}

}  // namespace

std::string ProgressionTable(const std::vector<SimDay>& days) {
    std::string out =
        fmt::format("{:>4} {:>10} {:>10} {:>5} {:>4} {:>4} {:>4} {:>9} {:>5} {:>6} {:>7}\n", "day", "money", "earned",
                    "knife", "rod", "hook", "mat", "customers", "stars", "casts", "quality");
    // The widths here must match those of the header above, or the columns drift apart.
    for (const auto& d : Means(days))
        out += fmt::format("{:>4} {:>10} {:>10} {:>5} {:>4} {:>4} {:>4} {:>9} {:>5} {:>6} {:>7.1f}\n", d.day, d.money,
                           d.earned, d.knife, d.rod, d.hook, d.mat, d.customers, d.stars, d.casts, d.quality);
    return out;
}

std::string ProgressionCsv(const std::vector<SimDay>& days) {
    // The names must stay in the order of the arguments below.
    std::string out = "seed,day,money,earned,knife,rod,hook,mat,customers,stars,casts,quality\n";
    for (const auto& d : days)
        out += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{:.2f}\n", d.seed, d.day, d.money, d.earned, d.knife,
                           d.rod, d.hook, d.mat, d.customers, d.stars, d.casts, d.quality);
    return out;
}

bool ProgressionPlot(const std::vector<SimDay>& days, const std::filesystem::path& png, std::string& error) {
    const auto means = Means(days);
    constexpr int W = 1200, H = 600, L = 90, R = 70, T = 40, B = 60;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0.965, 0.898);  // the game's panel cream
    cairo_paint(cr);
    const int lastDay = means.empty() ? 1 : std::max(1, means.back().day);
    // Both maxima start at 1, so the scales below never divide by zero, even with no days or no
    // money.
    int topMoney = 1;
    int topLevel = 1;
    for (const auto& d : means) {
        topMoney = std::max(topMoney, d.money);
        topLevel = std::max({topLevel, d.knife, d.rod, d.hook, d.mat});
    }
    // Day 1 sits on the left axis and the last day on the right one: with 11 days, day 6 lands at
    // 90 + 1040 * 0.5 = 610. A single day would divide zero by zero, hence the special case.
    auto x = [&](int day) { return L + (W - L - R) * (lastDay == 1 ? 0.0 : (day - 1.0) / (lastDay - 1.0)); };
    // Cairo's y grows downwards, so values are subtracted from the bottom edge: zero lies at 540
    // and the maximum at 40.
    auto yMoney = [&](double v) { return H - B - (H - T - B) * v / topMoney; };
    auto yLevel = [&](double v) { return H - B - (H - T - B) * v / topLevel; };

    cairo_set_source_rgb(cr, 0.29, 0.17, 0.07);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, L, T), cairo_line_to(cr, L, H - B), cairo_line_to(cr, W - R, H - B), cairo_line_to(cr, W - R, T);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    for (int i = 0; i <= 4; ++i) {
        const double v = topMoney * i / 4.0;
        cairo_move_to(cr, 8, yMoney(v) + 5);
        cairo_show_text(cr, fmt::format("{:.0f}", v).c_str());
        cairo_move_to(cr, W - R + 8, yLevel(topLevel * i / 4.0) + 5);
        cairo_show_text(cr, fmt::format("{:.0f}", topLevel * i / 4.0).c_str());
    }
    cairo_move_to(cr, L, H - 20);
    cairo_show_text(
        cr,
        fmt::format("day 1 … {}   money (gold, left) and levels (right): knife, rod, hook, material", lastDay).c_str());

    struct Series {
        double r, g, b;
        // A pointer to member lets one loop draw every curve; the flag beside it picks the axis
        // and the line width.
        int SimDay::*field;
        bool money;
    };
    const Series series[] = {{0.85, 0.65, 0.05, &SimDay::money, true},
                             {0.55, 0.55, 0.6, &SimDay::knife, false},
                             {0.18, 0.77, 0.71, &SimDay::rod, false},
                             {0.89, 0.49, 0.14, &SimDay::hook, false},
                             {0.45, 0.25, 0.6, &SimDay::mat, false}};
    for (const auto& s : series) {
        cairo_set_source_rgb(cr, s.r, s.g, s.b);
        cairo_set_line_width(cr, s.money ? 3 : 2);
        for (std::size_t i = 0; i < means.size(); ++i) {
            const double v = means[i].*s.field;
            const double px = x(means[i].day), py = s.money ? yMoney(v) : yLevel(v);
            if (i == 0)
                cairo_move_to(cr, px, py);
            else
                cairo_line_to(cr, px, py);
        }
        // Stroking also clears the path, so the next series starts afresh.
        cairo_stroke(cr);
    }
    cairo_destroy(cr);
    // The surface outlives its context and must stay until the file is written. A surface that
    // could not be created returns its error status here too.
    const cairo_status_t status = cairo_surface_write_to_png(surface, png.string().c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = png.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
