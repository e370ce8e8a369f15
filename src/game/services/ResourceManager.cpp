/*
 * Serves assets by key from one map for each asset type and asks the engine only on a miss. The
 * Load methods all run through Cached and differ in the map and the loader they hand it. Object
 * templates get an extra test on each request, because their registration can vanish while the
 * cached entry remains.
 */
#include "services/ResourceManager.h"

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"

namespace {

// A cached template dies when its registration goes (Prefabs::Clear); other assets live as long
// as the cache holds them.
bool Alive(const ResourceManager::ObjectTemplate& t) { return engine::Prefabs::Has(t.key); }
template <typename T>
bool Alive(const T&) {
    return true;
}

// An entry that is null or no longer alive is erased and loaded again in the same call, so a
// template registered anew under its key is found. A failed load leaves the map without the key.
template <typename T, typename LoadFn>
std::shared_ptr<T> Cached(std::map<std::string, std::shared_ptr<T>>& map, const std::string& key, LoadFn load) {
    if (auto it = map.find(key); it != map.end()) {
        if (it->second && Alive(*it->second)) return it->second;
        map.erase(it);
    }
    std::shared_ptr<T> asset = load(key);
    if (!asset) {
        engine::Log::Error("没有找到资源：{}", key);
        return nullptr;
    }
    map[key] = asset;
    return asset;
}

template <typename T>
std::shared_ptr<T> FromEngine(const std::string& key) {
    return engine::Resources::Load<T>(key);
}

}  // namespace

engine::Node* ResourceManager::ObjectTemplate::Instantiate(engine::Node* parent) const {
    return engine::Prefabs::Instantiate(key, parent);
}

ResourceManager& ResourceManager::Single() {
    static ResourceManager single;
    return single;
}

std::shared_ptr<ResourceManager::ObjectTemplate> ResourceManager::LoadObject(const std::string& key) {
    return Cached(objs, key, [](const std::string& k) {
        return engine::Prefabs::Has(k) ? std::make_shared<ObjectTemplate>(ObjectTemplate{k}) : nullptr;
    });
}

std::shared_ptr<engine::Sprite> ResourceManager::LoadSprite(const std::string& key) {
    return Cached(sps, key, FromEngine<engine::Sprite>);
}

std::shared_ptr<engine::Texture> ResourceManager::LoadTexture(const std::string& key) {
    return Cached(pics, key, FromEngine<engine::Texture>);
}

std::shared_ptr<engine::AudioClip> ResourceManager::LoadAudioClip(const std::string& key) {
    return Cached(audios, key, FromEngine<engine::AudioClip>);
}

std::shared_ptr<engine::TextAsset> ResourceManager::LoadTextAsset(const std::string& key) {
    return Cached(texts, key, FromEngine<engine::TextAsset>);
}

// Only the cache's own shares are dropped: an asset that a caller still holds lives until that
// caller lets go.
void ResourceManager::Dispose() {
    objs.clear();
    sps.clear();
    pics.clear();
    audios.clear();
    texts.clear();
    engine::Resources::ClearCache();
}
