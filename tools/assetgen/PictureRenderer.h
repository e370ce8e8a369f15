#pragma once
// Turns one manifest picture line into pixels and a PNG file.

#include <cairo.h>

#include <filesystem>
#include <memory>

#include "Manifest.h"

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// Renders entry at its declared size: the icon (fitted and centred, aspect kept) or the
/// painter's drawing, then hue shift, tint and mirroring in that order.
/// artDir is the folder of the vector icons (<name>.svg). Throws ManifestError naming the line
/// for an unknown painter or parameter, a missing icon, or an icon that does not render.
Surface RenderPicture(const PictureEntry& entry, const std::filesystem::path& artDir);

/// Checks what can be checked before anything is drawn: the painter exists and accepts the
/// line's parameters, or the icon file exists. Throws ManifestError naming the line.
void CheckPicture(const PictureEntry& entry, const std::filesystem::path& artDir);

/// Writes the surface as a PNG file, creating its folders. Throws std::runtime_error.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace assetgen
