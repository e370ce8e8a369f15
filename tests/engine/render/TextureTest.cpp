/*
 * Checks how Texture::LoadPng reads PNG files from disk and how it answers files it cannot use.
 * Each test runs in a fresh temporary folder where SetUp has saved a small picture, and the tests
 * change copies of its bytes to get cut-off or damaged files. Loading reports a refusal through a
 * null result and an error text, while a fault in the pixel data shows only in what Surface()
 * returns.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Texture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A folder of its own with a 3x2 picture whose pixel (1, 0) is opaque red and the rest clear.
class TextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kelpmoor-texture-XXXXXX";
        folder = mkdtemp(pattern);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, 0);
        Pixel(s, 1, 0) = SDL_MapRGBA(s->format, 255, 0, 0, 255);
        ASSERT_EQ(IMG_SavePNG(s, (folder / "good.png").c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        std::ifstream in(folder / "good.png", std::ios::binary);
        // Keeps the saved file as raw bytes, from which tests build their broken variants.
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    void TearDown() override { fs::remove_all(folder); }

    static Uint32& Pixel(SDL_Surface* s, int x, int y) {
        // The pitch counts bytes, so the row is found on a byte pointer before the cast; x then
        // counts 4-byte pixels, which fits only 32-bit surfaces.
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
    }
    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    }

    fs::path folder;
    std::string good;
};

}  // namespace

TEST_F(TextureTest, APictureKnowsItsSizeAtOnceAndDecodesItsPixelsWhenAskedFor) {
    std::string error;
    const auto texture = Texture::LoadPng(folder / "good.png", error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->Name(), "good");
    SDL_Surface* pixels = texture->Surface();
    ASSERT_NE(pixels, nullptr);
    Uint8 r, g, b, a;
    SDL_GetRGBA(Pixel(pixels, 1, 0), pixels->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{255, 0, 0, 255}));
    SDL_GetRGBA(Pixel(pixels, 0, 1), pixels->format, &r, &g, &b, &a);
    EXPECT_EQ(a, 0);
}

TEST_F(TextureTest, AFileThatIsNoWholePictureIsRefusedWithItsReason) {
    struct Case {
        const char* label;
        std::string bytes;
        const char* reason;
    };
    // A PNG has at least 57 bytes, so half the size plus 12 keeps the signature and header but
    // still loses the end: 57 bytes would be cut to 40.
    const Case cases[] = {
        {"text", "id,name,rarity\n11001,sardine,1_common\n", "not a PNG"},
        {"empty", "", "too short for a PNG"},
        {"cut off", good.substr(0, good.size() / 2 + 12), "a cut-off PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path file = Write("bad.png", c.bytes);
        std::string error;
        EXPECT_EQ(Texture::LoadPng(file, error), nullptr);
        EXPECT_EQ(error, file.string() + ": " + c.reason);
    }
    std::string error;
    EXPECT_EQ(Texture::LoadPng(folder / "missing.png", error), nullptr);
    EXPECT_EQ(error, (folder / "missing.png").string() + ": cannot be opened");
}

TEST_F(TextureTest, PixelsThatFailToDecodeReadAsClearAtTheSizeTheHeaderPromised) {
    std::string damaged = good;
    // The signature takes 8 bytes and the header chunk 25, hence the start at 33. The last 12
    // bytes, the closing chunk, stay intact so that the file still ends like a whole one.
    for (std::size_t i = 33; i + 12 < damaged.size(); ++i) damaged[i] = static_cast<char>(0x5A);  // past the header
    std::string error;
    const auto texture = Texture::LoadPng(Write("damaged.png", damaged), error);
    ASSERT_NE(texture, nullptr) << error;
    SDL_Surface* pixels = texture->Surface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 3);
    EXPECT_EQ(pixels->h, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Pixel(pixels, x, y), 0u);
    EXPECT_EQ(texture->Surface(), pixels);  // decoded once
}
