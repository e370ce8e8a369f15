#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::Load(const std::filesystem::path& file) {
    if (auto it = textures.find(file); it != textures.end()) return it->second;
    std::string error;
    auto texture = Texture::LoadPng(file, error);
    if (!texture) Log::Error("picture cannot be read: {}", error);
    textures[file] = texture;  // failures too, so they are reported once
    return texture;
}

TextureCache& TextureCache::Shared() {
    static TextureCache cache;
    return cache;
}

void TextureCache::RegisterLoaders() {
    // Both loaders go straight to the files, so a missing picture gives one log line (from
    // Resources, with its key) whichever type asked for it.
    Resources::RegisterLoader<Texture>([](const std::string& key) -> std::shared_ptr<Texture> {
        const auto file = Resources::Find(key, {".png"});
        return file.empty() ? nullptr : Shared().Load(file);
    });
    Resources::RegisterLoader<Sprite>([](const std::string& key) -> std::shared_ptr<Sprite> {
        const auto file = Resources::Find(key, {".png"});
        return file.empty() ? nullptr : Sprite::FromTexture(Shared().Load(file));
    });
}

}  // namespace engine
