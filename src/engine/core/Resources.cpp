/*
 * Finds asset files by key under a root folder, loads them through a loader chosen by type, and
 * remembers the outcome. LoadErased asks the cache first, then the loader, which for text goes
 * through Find to the disk. Root, cache and loader table are function statics, built on first use
 * and shared by all callers.
 */
#include "engine/core/Resources.h"

#include <unistd.h>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path DefaultRoot() {
    // An executable at /opt/game/app gives /opt/game/assets. If the link cannot be read, the
    // folder is relative to the working directory.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

std::filesystem::path& RootRef() {
    static std::filesystem::path root = DefaultRoot();
    return root;
}

struct Cache {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> hits;
    // Failures are kept too, so a missing asset is searched for and logged once, until ClearCache.
    std::set<std::pair<std::type_index, std::string>> misses;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<TextAsset> LoadText(const std::string& key) {
    const auto path = Resources::Find(key, {".txt", ".csv", ".json", ".bytes"});
    if (path.empty()) return nullptr;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream ss;
    ss << in.rdbuf();
    return std::make_shared<TextAsset>(TextAsset{ss.str()});
}

}  // namespace

const std::filesystem::path& Resources::Root() { return RootRef(); }

void Resources::SetRoot(std::filesystem::path root) {
    RootRef() = std::move(root);
    // Cached results belong to the old root, where the same key may name another file or none.
    ClearCache();
}

std::filesystem::path Resources::Find(const std::string& key, std::initializer_list<const char*> extensions) {
    // Keys are relative and never climb out of the root.
    if (key.empty() || key.front() == '/' || key.find("..") != std::string::npos) return {};
    // The order of the extensions decides: if both "a.txt" and "a.json" exist, LoadText gets
    // "a.txt".
    for (const char* ext : extensions) {
        auto p = Root() / (key + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::map<std::type_index, Resources::ErasedLoader>& Resources::Loaders() {
    static std::map<std::type_index, ErasedLoader> loaders = [] {
        std::map<std::type_index, ErasedLoader> m;
        m[std::type_index(typeid(TextAsset))] = [](const std::string& k) -> std::shared_ptr<void> {
            return LoadText(k);
        };
        return m;
    }();
    return loaders;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& key) {
    auto& cache = TheCache();
    // The type is part of the identity, so one key loaded as two types has two entries and an
    // erased pointer is not handed out as the wrong type.
    const auto id = std::make_pair(type, key);
    if (auto it = cache.hits.find(id); it != cache.hits.end()) return it->second;
    if (cache.misses.count(id)) return nullptr;
    auto loader = Loaders().find(type);
    std::shared_ptr<void> asset = loader == Loaders().end() ? nullptr : loader->second(key);
    if (!asset) {
        cache.misses.insert(id);
        Log::Warning("resource {} not found under {}", key, Root().string());
        return nullptr;
    }
    cache.hits[id] = asset;
    return asset;
}

void Resources::ClearCache() {
    TheCache().hits.clear();
    TheCache().misses.clear();
}

}  // namespace engine
