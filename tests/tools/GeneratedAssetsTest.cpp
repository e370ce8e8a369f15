// Checks the assets root that the build assembled: everything the manifests list is there and
// usable, and the sounds the game plays by name are clean.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <vector>

#include "Generator.h"
#include "WavFile.h"

namespace assetgen {
namespace {

const std::filesystem::path kAssets = KELPMOOR_ASSETS_DIR;
const std::filesystem::path kManifests = std::filesystem::path(KELPMOOR_SOURCE_DIR) / "assets" / "manifest";

// -1 dBFS in 16-bit counts.
const int kPeakLimit = static_cast<int>(32767 * std::pow(10.0, -1.0 / 20.0));

WavData LoadWav(const std::string& name) {
    std::string error;
    auto wav = ReadWav(kAssets / "Audio" / (name + ".wav"), &error);
    if (!wav) ADD_FAILURE() << error;
    return wav.value_or(WavData{});
}

int PeakOf(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// How far the jump from the last sample back to the first stands out from the signal's own
// steps: a click at the seam shows as a jump far beyond what the sound ever does sample to sample.
double SeamJumpRatio(const std::vector<std::int16_t>& s) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::sort(steps.begin(), steps.end());
    double typical = std::max(8, steps[steps.size() * 99 / 100]);
    return std::abs(s.front() - s.back()) / typical;
}

TEST(GeneratedAssets, EveryListedPictureIsAPngOfItsSizeAndNotBlank) {
    Manifests all = LoadManifests(kManifests);
    ASSERT_FALSE(all.pictures.empty());
    for (const PictureEntry& entry : all.pictures) {
        std::filesystem::path file = kAssets / (entry.key + ".png");
        cairo_surface_t* png = cairo_image_surface_create_from_png(file.string().c_str());
        if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
            ADD_FAILURE() << entry.origin.Describe() << ": " << file << " is not a readable PNG";
            cairo_surface_destroy(png);
            continue;
        }
        int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
        EXPECT_EQ(w, entry.width) << file;
        EXPECT_EQ(h, entry.height) << file;
        const unsigned char* data = cairo_image_surface_get_data(png);
        int stride = cairo_image_surface_get_stride(png);
        bool visible = false;
        for (int y = 0; y < h && !visible; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
            visible = std::any_of(row, row + w, [](std::uint32_t px) { return (px >> 24) != 0; });
        }
        EXPECT_TRUE(visible) << file << " is fully transparent";
        cairo_surface_destroy(png);
    }
}

TEST(GeneratedAssets, TheDamageTileIsWhereTheTileMapLoadsIt) {
    EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "Tiles" / "DamageTile.png"));
}

// Every name the game plays: clean 16-bit mono 44.1 kHz, audible, and below -1 dBFS.
class GameSound : public testing::TestWithParam<const char*> {};

TEST_P(GameSound, IsACleanWav) {
    WavData wav = LoadWav(GetParam());
    EXPECT_EQ(wav.sampleRate, 44100);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_GT(wav.samples.size(), 44100u / 20) << "shorter than 50 ms";
    int peak = PeakOf(wav.samples);
    EXPECT_GT(peak, 3000) << "practically silent";
    EXPECT_LE(peak, kPeakLimit) << "peak above -1 dBFS";
}

INSTANTIATE_TEST_SUITE_P(Names, GameSound,
                         testing::Values("AboveWater", "UnderWater", "HookSplashIn", "HookSplashOut", "ReelingDrop",
                                         "FishHit", "UIClick", "ShopOpen", "PopOff", "Crack", "scrape_1", "knife_1",
                                         "Bell", "Meat", "Money_1", "CoinClink", "cutomerCome", "customerEat",
                                         "WalkAwaySplash"));

TEST(GeneratedAssets, EffectsStartAndEndAtSilence) {
    for (const char* name : {"UIClick", "Bell", "Crack", "HookSplashIn", "Money_1"}) {
        WavData wav = LoadWav(name);
        ASSERT_FALSE(wav.samples.empty()) << name;
        EXPECT_LE(std::abs(wav.samples.front()), 64) << name;
        EXPECT_LE(std::abs(wav.samples.back()), 64) << name;
    }
}

class LoopingSound : public testing::TestWithParam<const char*> {};

TEST_P(LoopingSound, MeetsItselfAtTheSeam) {
    WavData wav = LoadWav(GetParam());
    ASSERT_GT(wav.samples.size(), 1000u);
    EXPECT_LT(SeamJumpRatio(wav.samples), 1.0) << "last " << wav.samples.back() << " first " << wav.samples.front();
    // Not silence at the seam either: the music really plays through it.
    int around = 0;
    for (std::size_t i = 0; i < 2000; ++i) around = std::max(around, std::abs(static_cast<int>(wav.samples[i])));
    EXPECT_GT(around, 200);
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopingSound, testing::Values("AboveWater", "UnderWater", "ReelingDrop"));

TEST(GeneratedAssets, SeamCheckCatchesACut) {
    // A 440 Hz tone cut after 10.5 cycles jumps at the seam; the check must see it.
    std::vector<std::int16_t> cut;
    for (int i = 0; i < 44100 * 10.5 / 440; ++i) {
        cut.push_back(static_cast<std::int16_t>(20000 * std::sin(2 * std::numbers::pi * 440 * i / 44100 + 0.5)));
    }
    EXPECT_GT(SeamJumpRatio(cut), 1.0);
}

}  // namespace
}  // namespace assetgen
