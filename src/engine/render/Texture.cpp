/*
 * Brings pictures to the screen in stages, each put off until it is needed. A PNG is first checked
 * only at its two ends, which yields its size; its pixels are decoded when the surface is first
 * asked for, and the GPU copy is made when drawing asks for it. Both GPU copies belong to one
 * renderer generation: a change of generation drops them, and they are made again from the
 * surface, which stays in memory until the texture is destroyed.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/detail/Device.h"

namespace engine {
namespace {

constexpr std::array<unsigned char, 8> PngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<unsigned char, 12> PngEnd = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};

std::uint32_t BigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// The size from a PNG's header, after checking that the file starts and ends as one does; an
// empty string, or why it is not a picture.
std::string ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot be opened";
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return "too short for a PNG";
    if (!std::equal(PngSignature.begin(), PngSignature.end(), head.begin()) ||
        std::string(reinterpret_cast<const char*>(head.data()) + 12, 4) != "IHDR")
        return "not a PNG";
    // The 8 signature bytes, a 4-byte chunk length and the 4-byte chunk name come first, so the
    // width starts at byte 16 and the height at 20, most significant byte first: 0, 0, 1, 44 reads
    // as 300.
    const std::uint32_t w = BigEndian(head.data() + 16), h = BigEndian(head.data() + 20);
    if (w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) return "a PNG of impossible size";
    std::array<unsigned char, 12> tail{};
    // The end must be the very last bytes, so a file with data after it is refused as well as one
    // cut short.
    in.seekg(-static_cast<std::streamoff>(tail.size()), std::ios::end);
    if (!in.read(reinterpret_cast<char*>(tail.data()), tail.size()) || tail != PngEnd) return "a cut-off PNG";
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return {};
}

}  // namespace

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The original is freed whether or not the conversion worked, so the caller never frees
        // what it passed in.
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
    int width = 0, height = 0;
    if (const std::string problem = ReadPngSize(file, width, height); !problem.empty()) {
        error = file.string() + ": " + problem;
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(file, width, height));
}

Texture::Texture(SDL_Surface* s, std::string n) : surface(s), width(s->w), height(s->h), name(std::move(n)) {}

// Members are set in the order of their declaration, file before name, so the stem comes from the
// path already moved in.
Texture::Texture(std::filesystem::path f, int w, int h)
    : file(std::move(f)), width(w), height(h), name(file.stem().string()) {}

SDL_Surface* Texture::Surface() const {
    if (surface) return surface;
    SDL_Surface* decoded = IMG_Load(file.string().c_str());
    std::string problem = decoded ? "" : IMG_GetError();
    if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(decoded);
        decoded = converted;
        if (!decoded) problem = SDL_GetError();
    }
    // Callers may already have used the header's size, so pixels of another size are dropped.
    if (decoded && (decoded->w != width || decoded->h != height)) {
        SDL_FreeSurface(decoded);
        decoded = nullptr;
        problem = "its pixels differ in size from its header";
    }
    if (!decoded) {
        // Its header was sound when it was loaded: drawn as nothing, at the size it promised.
        Log::Error("picture cannot be decoded: {}: {}", file.string(), problem);
        // Kept like a decoded picture, so later calls return it at once and do not log the failure
        // again.
        decoded = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (decoded) SDL_FillRect(decoded, nullptr, 0);
    }
    surface = decoded;
    return surface;
}

Texture::~Texture() {
    Release();
    SDL_FreeSurface(surface);
}

int Texture::Width() const { return width; }
int Texture::Height() const { return height; }

void Texture::Release() {
    // Textures of a closed renderer died with it.
    if (generation == detail::DeviceGeneration() && detail::CurrentDevice()) {
        if (colour) SDL_DestroyTexture(colour);
        if (grey) SDL_DestroyTexture(grey);
    }
    colour = grey = nullptr;
}

SDL_Texture* Texture::Upload(SDL_Surface* pixels) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(detail::CurrentDevice(), pixels);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SDL_Texture* Texture::Get() {
    if (!detail::CurrentDevice()) return nullptr;
    if (generation != detail::DeviceGeneration()) {
        // The generations differ here, so this only clears the pointers. The new generation is
        // stored before uploading so that a later Release does destroy the new copies.
        Release();
        generation = detail::DeviceGeneration();
    }
    if (!colour) colour = Upload(Surface());
    return colour;
}

SDL_Texture* Texture::Grey() {
    // Going through Get first also drops a grey copy left from an earlier renderer.
    if (!Get()) return nullptr;
    if (grey) return grey;
    SDL_Surface* g = SDL_DuplicateSurface(Surface());
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* px = reinterpret_cast<Uint8*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < g->w; ++x, px += 4) {
            // Rec. 601 luma, the usual weights for a "desaturate" look.
            const auto l = static_cast<Uint8>((px[0] * 299 + px[1] * 587 + px[2] * 114 + 500) / 1000);
            // The weights add up to 1000 and the 500 rounds: pure red gives 76745 / 1000 = 76, and
            // white stays 255. Alpha, the fourth byte, is left alone.
            px[0] = px[1] = px[2] = l;
        }
    }
    SDL_UnlockSurface(g);
    grey = Upload(g);
    SDL_FreeSurface(g);
    return grey;
}

}  // namespace engine
