/*
 * Renders one manifest entry to a cairo surface and writes surfaces out as PNG. An entry is
 * checked first, then drawn either from its SVG icon or by a named painter, after which the colour
 * operations and the mirroring run directly on the pixel memory. Marks go on last, through cairo
 * again. Failures tied to an entry are thrown as ManifestError with its origin.
 */
#include "PictureRenderer.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <span>

#include "Painter.h"
#include "PixelOps.h"
#include "SpeciesMarks.h"

namespace assetgen {
namespace {

std::filesystem::path IconPath(const PictureEntry& entry, const std::filesystem::path& artDir) {
    return artDir / (entry.source + ".svg");
}

void DrawIcon(cairo_t* cr, const PictureEntry& entry, const std::filesystem::path& artDir) {
    GError* error = nullptr;
    std::string file = IconPath(entry, artDir).string();
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!handle) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw ManifestError(entry.origin, "icon '" + entry.source + "' does not load: " + why);
    }
    // Fit the icon's square into the picture, centred, keeping its proportions.
    double side = std::min(entry.width, entry.height);
    // The shorter side sets the square: a 200 x 100 picture gives side 100 at x = 50, y = 0.
    RsvgRectangle viewport{(entry.width - side) / 2.0, (entry.height - side) / 2.0, side, side};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
    // Released before the result is checked, so the success path and the throwing path both free
    // the handle.
    g_object_unref(handle);
    if (!ok) {
        std::string why = error ? error->message : "unknown error";
        if (error) g_error_free(error);
        throw ManifestError(entry.origin, "icon '" + entry.source + "' does not render: " + why);
    }
}

}  // namespace

void CheckPicture(const PictureEntry& entry, const std::filesystem::path& artDir) {
    for (const std::string& mark : entry.marks) {
        const auto& names = MarkNames();
        if (std::find(names.begin(), names.end(), mark) == names.end()) {
            throw ManifestError(entry.origin, "unknown mark '" + mark + "'");
        }
    }
    if (entry.kind == SourceKind::Emoji) {
        if (!std::filesystem::is_regular_file(IconPath(entry, artDir))) {
            throw ManifestError(entry.origin, "no icon '" + entry.source + "' in the vector art");
        }
        // An icon has no painter, so the parameter check below does not apply to it.
        return;
    }
    const Painter* painter = FindPainter(entry.source);
    if (!painter) throw ManifestError(entry.origin, "unknown painter '" + entry.source + "'");
    for (const auto& [name, value] : entry.params) {
        if (std::find(painter->params.begin(), painter->params.end(), name) == painter->params.end()) {
            throw ManifestError(entry.origin, "painter '" + entry.source + "' has no parameter '" + name + "'");
        }
    }
}

Surface RenderPicture(const PictureEntry& entry, const std::filesystem::path& artDir) {
    // This also guarantees that the FindPainter result dereferenced below is not null.
    CheckPicture(entry, artDir);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, entry.width, entry.height));
    cairo_t* cr = cairo_create(surface.get());
    try {
        if (entry.kind == SourceKind::Emoji) {
            DrawIcon(cr, entry, artDir);
        } else {
            PainterParams params(entry.params, entry.origin);
            FindPainter(entry.source)->paint(cr, entry.width, entry.height, params);
        }
    } catch (...) {
        // The context is a raw pointer and must be destroyed by hand when a painter throws; the
        // surface frees itself.
        cairo_destroy(cr);
        throw;
    }
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are touched directly, and must be told
    // through mark_dirty afterwards, before PaintMarks draws again.
    cairo_surface_flush(surface.get());
    auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Cairo gives the stride in bytes; the pixel operations count in 4-byte pixels.
    int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    std::span<std::uint32_t> pixels(data, static_cast<std::size_t>(stride) * entry.height);
    // The order matters: Colourize takes only lightness from what the hue shift and tint left
    // behind.
    if (entry.hue) ShiftHue(pixels, *entry.hue);
    if (entry.tint) Tint(pixels, *entry.tint);
    if (entry.colour) Colourize(pixels, *entry.colour);
    if (entry.flipX) FlipX(pixels, entry.width, stride);
    cairo_surface_mark_dirty(surface.get());
    // Painted after the mirroring and recolouring, so marks are neither flipped nor tinted.
    PaintMarks(surface.get(), entry);
    return surface;
}

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    cairo_status_t status = cairo_surface_write_to_png(surface, file.string().c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string() + ": " + cairo_status_to_string(status));
    }
}

}  // namespace assetgen
