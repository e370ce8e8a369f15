#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/detail/Device.h"

namespace engine {

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (!converted) return nullptr;
        surface = converted;
    }
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        error = file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    auto texture = FromSurface(s, file.stem().string());
    if (!texture) error = file.string() + ": cannot convert to RGBA: " + SDL_GetError();
    return texture;
}

Texture::Texture(SDL_Surface* s, std::string n) : surface(s), name(std::move(n)) {}

Texture::~Texture() {
    Release();
    SDL_FreeSurface(surface);
}

int Texture::Width() const { return surface->w; }
int Texture::Height() const { return surface->h; }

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
        Release();
        generation = detail::DeviceGeneration();
    }
    if (!colour) colour = Upload(surface);
    return colour;
}

SDL_Texture* Texture::Grey() {
    if (!Get()) return nullptr;
    if (grey) return grey;
    SDL_Surface* g = SDL_DuplicateSurface(surface);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* px = reinterpret_cast<Uint8*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < g->w; ++x, px += 4) {
            // Rec. 601 luma, the usual weights for a "desaturate" look.
            const auto l = static_cast<Uint8>((px[0] * 299 + px[1] * 587 + px[2] * 114 + 500) / 1000);
            px[0] = px[1] = px[2] = l;
        }
    }
    SDL_UnlockSurface(g);
    grey = Upload(g);
    SDL_FreeSurface(g);
    return grey;
}

}  // namespace engine
