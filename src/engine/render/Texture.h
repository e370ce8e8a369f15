#pragma once
// A picture in memory (an RGBA surface) and its copy on the current SDL renderer. The GPU copy
// and the grey copy are made on first draw, so pictures can be loaded before a window exists
// (game logic tests) and survive a renderer being replaced.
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
    /// Decodes a PNG file; on failure nullptr and `error` names the file and the reason.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& Name() const { return name; }
    int Width() const;
    int Height() const;
    /// The pixels (RGBA32), owned by this texture. Do not free.
    SDL_Surface* Surface() const { return surface; }

    /// The texture on the current renderer, uploaded on first use; nullptr without a renderer.
    SDL_Texture* Get();
    /// A precomputed luminance copy with the same alpha, for "_Grayscale" blending.
    SDL_Texture* Grey();

private:
    Texture(SDL_Surface* surface, std::string name);
    SDL_Texture* Upload(SDL_Surface* pixels);
    void Release();

    SDL_Surface* surface = nullptr;
    std::string name;
    SDL_Texture* colour = nullptr;
    SDL_Texture* grey = nullptr;
    unsigned generation = 0;  // renderer generation the GPU copies belong to
};

}  // namespace engine
