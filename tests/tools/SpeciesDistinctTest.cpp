// Every species must be told from every other at a glance: each picture, shrunk to the size it
// has in a result row and seen over the water, differs from every other one by a clear margin.
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "Generator.h"
#include "SpeciesSheet.h"

namespace assetgen {
namespace {

const std::filesystem::path kAssets = KELPMOOR_ASSETS_DIR;
const std::filesystem::path kManifests = std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets" / "manifest";

constexpr int kSide = 12;  // cells per side of the shrunken picture
// Mean colour difference per cell (0..1 per channel, Euclidean) below which two pictures read as
// the same animal. Plain tints of one base picture (three navy fish, two grey sharks) measured
// 0.03 to 0.06; the closest distinct pair today measures 0.09.
constexpr double kMinDistance = 0.07;

using Thumb = std::array<double, kSide * kSide * 3>;

Thumb Shrunk(const std::filesystem::path& png) {
    Thumb out{};
    cairo_surface_t* picture = cairo_image_surface_create_from_png(png.string().c_str());
    EXPECT_EQ(cairo_surface_status(picture), CAIRO_STATUS_SUCCESS) << png;
    cairo_surface_t* small = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(small);
    cairo_set_source_rgb(cr, 0.2, 0.64, 0.71);  // the shallow water
    cairo_paint(cr);
    const double scale = kSide / static_cast<double>(cairo_image_surface_get_width(picture));
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(small);
    const unsigned char* data = cairo_image_surface_get_data(small);
    const int stride = cairo_image_surface_get_stride(small);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            double* cell = &out[(y * kSide + x) * 3];
            cell[0] = ((px >> 16) & 0xFF) / 255.0;
            cell[1] = ((px >> 8) & 0xFF) / 255.0;
            cell[2] = (px & 0xFF) / 255.0;
        }
    cairo_surface_destroy(small);
    cairo_surface_destroy(picture);
    return out;
}

double Distance(const Thumb& a, const Thumb& b) {
    double sum = 0;
    for (int i = 0; i < kSide * kSide; ++i) {
        const double dr = a[i * 3] - b[i * 3], dg = a[i * 3 + 1] - b[i * 3 + 1], db = a[i * 3 + 2] - b[i * 3 + 2];
        sum += std::sqrt(dr * dr + dg * dg + db * db);
    }
    return sum / (kSide * kSide);
}

TEST(SpeciesPictures, NoTwoSpeciesLookAlike) {
    const std::vector<std::string> keys = SpeciesKeys(LoadManifests(kManifests).pictures);
    ASSERT_EQ(keys.size(), 34u);
    std::vector<Thumb> thumbs;
    for (const std::string& key : keys) thumbs.push_back(Shrunk(kAssets / (key + ".png")));
    double closest = std::numeric_limits<double>::max();
    std::string pair;
    for (std::size_t i = 0; i < keys.size(); ++i)
        for (std::size_t j = i + 1; j < keys.size(); ++j) {
            const double d = Distance(thumbs[i], thumbs[j]);
            EXPECT_GE(d, kMinDistance) << keys[i] << " and " << keys[j] << " look alike";
            if (d < closest) {
                closest = d;
                pair = keys[i] + " / " + keys[j];
            }
        }
    RecordProperty("closest", pair + " " + std::to_string(closest));
    std::cout << "closest pair: " << pair << " at " << closest << "\n";
}

}  // namespace
}  // namespace assetgen
