#pragma once
// A picture in memory (an RGBA surface) and its copy on the current SDL renderer. The GPU copy
// and the grey copy are made on first draw, so pictures can be loaded before a window exists
// (game logic tests) and survive a renderer being replaced. A picture read from a file knows
// its size from the file's header and decodes its pixels when they are first wanted: a headless
// run that never draws a fish never holds its pixels.
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture {
public:
    /// Takes ownership of `surface` (converted to RGBA32 when needed). Null for a null surface.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    /// A PNG file, checked (signature, header, end) but not yet decoded; on failure nullptr and
    /// `error` names the file and the reason.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& Name() const { return name; }
    int Width() const;
    int Height() const;
    /// The pixels (RGBA32), owned by this texture, decoded on first use. Do not free. Pixels
    /// that fail to decode are logged once and read as transparent.
    SDL_Surface* Surface() const;

    /// The texture on the current renderer, uploaded on first use; nullptr without a renderer.
    SDL_Texture* Get();
    /// A precomputed luminance copy with the same alpha, for "_Grayscale" blending.
    SDL_Texture* Grey();

private:
    Texture(SDL_Surface* surface, std::string name);
    Texture(std::filesystem::path file, int width, int height);
    SDL_Texture* Upload(SDL_Surface* pixels);
    void Release();

    mutable SDL_Surface* surface = nullptr;
    std::filesystem::path file;  // where the pixels are, until decoded
    int width = 0, height = 0;
    std::string name;
    SDL_Texture* colour = nullptr;
    SDL_Texture* grey = nullptr;
    unsigned generation = 0;  // renderer generation the GPU copies belong to
};

}  // namespace engine
