#pragma once
// Decoded pictures by file path, so a picture used by many sprites and widgets is decoded once.
// Also registers the Resources loaders: Texture and Sprite by key ("Image/fish/1/11001" ->
// <assets>/Image/fish/1/11001.png).
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    /// The texture of a PNG file, or nullptr (the failure is logged once per path).
    std::shared_ptr<Texture> Load(const std::filesystem::path& file);
    void Clear() { textures.clear(); }

    /// Resources::Load<Texture>(key) and Resources::Load<Sprite>(key) for PNG pictures. A missing
    /// picture is logged once with its key and gives nullptr, which draws as nothing.
    static void RegisterLoaders();
    /// The cache those loaders use.
    static TextureCache& Shared();

private:
    std::map<std::filesystem::path, std::shared_ptr<Texture>> textures;
};

}  // namespace engine
