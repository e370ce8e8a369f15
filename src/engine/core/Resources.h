#pragma once
// Resource loader by key: "csv/FishConfig" -> <assets root>/csv/FishConfig.txt. Each asset type
// registers a loader; results (hits and misses) are cached for the life of the process.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

struct TextAsset {
    std::string text;
};

class Resources {
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::string& key)>;

    /// The assets root; by default the "assets" folder next to the executable.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    /// <root>/<key><extension>, or empty when no such file exists.
    static std::filesystem::path Find(const std::string& key, std::initializer_list<const char*> extensions);

    template <typename T>
    static void RegisterLoader(Loader<T> loader) {
        Loaders()[std::type_index(typeid(T))] = [loader](const std::string& key) -> std::shared_ptr<void> {
            return loader(key);
        };
    }
    /// The asset, or nullptr when missing (logged once per key). Never throws.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& key) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), key));
    }
    /// Forgets cached assets (tests, and reloading after the root changes).
    static void ClearCache();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::string&)>;
    static std::map<std::type_index, ErasedLoader>& Loaders();
    static std::shared_ptr<void> LoadErased(std::type_index type, const std::string& key);
};

}  // namespace engine
