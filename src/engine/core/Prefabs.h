#pragma once
// Object templates: a resource key ("prefab/…") bound to a builder that assembles a node.
#include <functional>
#include <string>

namespace engine {

class Node;

class Prefabs {
public:
    /// `build` receives a fresh node (named after the key's last segment) and adds children
    /// and components; the placement it sets is the template's local placement.
    using Builder = std::function<void(Node& root)>;

    static void Register(const std::string& key, Builder build);
    static bool Has(const std::string& key);
    /// Builds a copy under `parent` (a root of the active scene when nullptr). Awake runs after
    /// the builder has finished. Unknown key: logged, nullptr.
    static Node* Instantiate(const std::string& key, Node* parent = nullptr);
    static void Clear();
};

}  // namespace engine
