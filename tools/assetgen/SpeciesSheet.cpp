/*
 * Draws the species pictures into a nine-column grid and writes it as a single PNG. SpeciesKeys
 * picks the entries by key prefix, and WriteSpeciesSheet loads each one's PNG from disk, so the
 * pictures have to be written before the sheet is made. One unreadable picture ends the run with
 * an exception before the sheet is written.
 */
#include "SpeciesSheet.h"

#include <cairo.h>

#include <cmath>
#include <stdexcept>

#include "Draw.h"
#include "PictureRenderer.h"

namespace assetgen {
namespace {

constexpr int kColumns = 9;
constexpr int kCell = 220;
constexpr int kPicture = 176;
constexpr int kLabel = 28;

}  // namespace

std::vector<std::string> SpeciesKeys(const std::vector<PictureEntry>& pictures) {
    std::vector<std::string> keys;
    for (const PictureEntry& p : pictures)
        if (p.key.rfind("Image/fish/", 0) == 0) keys.push_back(p.key);
    return keys;
}

void WriteSpeciesSheet(const std::vector<PictureEntry>& pictures, const std::filesystem::path& assetsRoot,
                       const std::filesystem::path& file) {
    const std::vector<std::string> keys = SpeciesKeys(pictures);
    // Division rounded up: 9 keys give 17 / 9 = 1 row, 10 keys give 18 / 9 = 2.
    const int rows = (static_cast<int>(keys.size()) + kColumns - 1) / kColumns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kColumns * kCell, rows * kCell));
    cairo_t* cr = cairo_create(sheet.get());
    // The shallow water of the game, where most catches are first seen.
    cairo_pattern_t* water =
        VerticalGradient(0, rows * kCell, Colour{0.30, 0.82, 0.80, 1}, Colour{0.10, 0.45, 0.62, 1});
    cairo_set_source(cr, water);
    cairo_paint(cr);
    cairo_pattern_destroy(water);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 18);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const double x = static_cast<double>(i % kColumns) * kCell, y = static_cast<double>(i / kColumns) * kCell;
        const std::filesystem::path png = assetsRoot / (keys[i] + ".png");
        cairo_surface_t* picture = cairo_image_surface_create_from_png(png.string().c_str());
        // On failure cairo returns an error surface rather than null, hence the status test. `cr`
        // is a raw pointer and has to be released by hand before the throw.
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            cairo_destroy(cr);
            throw std::runtime_error("species sheet: cannot read " + png.string());
        }
        // The width alone sets the scale: a 352 px wide picture is drawn at 0.5, and its height
        // follows.
        const double scale = kPicture / static_cast<double>(cairo_image_surface_get_width(picture));
        cairo_save(cr);
        cairo_translate(cr, x + (kCell - kPicture) / 2.0, y + 4);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(picture);
        const std::string id = keys[i].substr(keys[i].find_last_of('/') + 1);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, id.c_str(), &ext);
        SetSource(cr, Colour{1, 1, 1, 0.95});
        // cairo places text by its baseline, here 206 px below the cell's top. A 100 px wide label
        // starts 60 px in.
        cairo_move_to(cr, x + (kCell - ext.width) / 2.0, y + kCell - kLabel / 2.0);
        cairo_show_text(cr, id.c_str());
    }
    cairo_destroy(cr);
    WritePng(sheet.get(), file);
}

}  // namespace assetgen
