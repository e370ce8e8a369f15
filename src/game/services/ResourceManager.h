#pragma once
// Process-wide cache in front of the engine's resource loader, for every asset the game code
// loads by key ("csv/FishConfig", "Image/fish/1/11001", "prefab/hook/hook_1"). A key is
// loaded the first time it is asked for and served from memory afterwards. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
class Node;
}

class ResourceManager {
public:
    /// An object template registered with engine::Prefabs under its key.
    struct ObjectTemplate {
        std::string key;
        /// A new copy under `parent` (a root of the active scene when nullptr); nullptr when
        /// the template is no longer registered.
        engine::Node* Instantiate(engine::Node* parent = nullptr) const;
    };

    static ResourceManager& Single();

    // Each returns the asset, or nullptr after logging "没有找到资源：" + key (a miss is not
    // cached: the next call asks the loader again). The cache shares ownership of the assets.
    std::shared_ptr<ObjectTemplate> LoadObject(const std::string& key);
    std::shared_ptr<engine::Sprite> LoadSprite(const std::string& key);
    std::shared_ptr<engine::Texture> LoadTexture(const std::string& key);
    std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& key);
    std::shared_ptr<engine::TextAsset> LoadTextAsset(const std::string& key);
    /// Releases every cached asset (objects, images, textures, audio clips, texts, in that
    /// order) and the engine loader's own cache.
    void Dispose();

    std::map<std::string, std::shared_ptr<ObjectTemplate>> objs;
    std::map<std::string, std::shared_ptr<engine::Sprite>> sps;
    std::map<std::string, std::shared_ptr<engine::Texture>> pics;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> audios;
    std::map<std::string, std::shared_ptr<engine::TextAsset>> texts;

private:
    ResourceManager() = default;
};
